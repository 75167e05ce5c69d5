/*
 * Runs a panel flow one step at a time. Flow sends the first step to Close and later ones to Open;
 * both run the step's action, if there is one, and queue a job that calls Flow again after its
 * delay, until the index passes the end.
 */
#include "game/state/panel_flows.h"

#include "game/flow/flow_steps.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {
namespace {

constexpr float waitInterval = 0.15f;

float perform(const StepAction& action) {
    if (action.run)
        action.run();
    return action.delay;
}

bool aSideGameHoldsTheMachine() {
    return Estatica.b_pauseGamePorGarraGame || Estatica.b_pauseGamePorDailySpinner || Estatica.b_pauseGamePorSpinner ||
           Estatica.b_pauseGamePorProSpinner || Estatica.b_pauseGamePorPachinko || Estatica.b_pauseGamePorChallenge ||
           Estatica.b_pauseGamePorLevelUpAchievement || machine().spinnerSystem->camera->active;
}

} // namespace

void PanelFlows::Flow(PanelFlow flow, int index) const {
    if (index >= flow.size())
        return;
    if (index == 0)
        Close(flow, index);
    else
        Open(flow, index);
}

void PanelFlows::Close(PanelFlow flow, int index) const {
    // Only a first step of esperar waits: it is retried with the same index every 0.15 s until no
    // pause is left. Further on, esperar goes through Open, which does not check for pauses.
    if (flow[index] == esperar && !EstaLibreDePausas())
        continueAfter(waitInterval, flow, index);
    else
        continueAfter(perform(closeActionOf(flow[index])), flow, index + 1);
}

void PanelFlows::Open(PanelFlow flow, int index) const {
    continueAfter(perform(openActionOf(flow[index])), flow, index + 1);
}

void PanelFlows::continueAfter(float delay, PanelFlow flow, int index) const {
    // The job holds `this`, so the PanelFlows must outlive the steps it has queued.
    jobs().after(delay, [this, flow, index] { Flow(flow, index); });
}

bool PanelFlows::EstaLibreDePausas() const {
    return !Estatica.b_OtherGameSpecialCounterActived && !Estatica.b_OtherGameActionActived &&
           !Estatica.b_pauseDeLevelUp && !Estatica._tutorial->enTutorial && !machine().pusher.paused &&
           !aSideGameHoldsTheMachine() && !Estatica.pause_physics && machine().panelesCerrados();
}

} // namespace brinkfall
