#include "engine/core/log.h"
#include "engine/ui/widget.h"
#include "game/challenge/gift_box.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/state/lesson_cues.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr float retrySeconds = 0.1f;
constexpr float payoutDelay = 0.2f;

bool screenIsFree() {
    // An ad, an offer or the card album would cover the gift box, and resume the machine behind it.
    const bool pausedForSomethingElse = Estatica.pause_physics && !canvas().challengePanel->active;
    return canvas().challengePanelMayOpen() && machine().PanelesCerradosParaChallenge() && !pausedForSomethingElse &&
           !Estatica.b_OtherGameActionActived && !Estatica.enTutorial && !Estatica._lessons->holdsScreen() &&
           !Estatica.b_pauseDeLevelUp;
}

/// Queues the held records of one kind of prize.
void queueHeld(std::vector<int>& held) {
    for (const int owed : std::exchange(held, {}))
        _Drop.queue(owed);
}

} // namespace

void MachineChallenge::ClaimPremioChallenge(const TaskRows& rows, bool retry) {
    logDebug("tratando de iniciar el challenger");
    if (std::exchange(flagChallenger, true) && !retry)
        return;
    if (!retry) {
        // Owed in the same commit as the tasks that finish the day, whenever the game is closed after it.
        _Challenge.owe(_Challenge.settlePrizes(rows));
        _Challenge.storeStatus();
    }
    if (!screenIsFree()) {
        logDebug("tratando de iniciar el challenger volver e a ejecutar");
        return jobs().after(retrySeconds, [this, rows] { ClaimPremioChallenge(rows, true); });
    }
    play().PauseGame();
    logDebug("se ejecuto");
    Estatica.b_pauseGamePorChallenge = true;
    canvas().DetenerPoolAnimation();
    canvas()._challengeSystem->Iniciar(_Challenge.settlePrizes(rows), _Challenge.GetDayChellengeIndex(), rows);
}

void MachineChallenge::finPremioChallenger(const TaskRows& rows) {
    canvas().OpenChallengePanel();
    jobs().after(payoutDelay, [this, rows] {
        Estatica.b_pauseGamePorChallenge = false;
        for (const int row : rows)
            canvas().ClaimPremio(_Challenge._LISTA_TASK_ESTATICA[row]);
        canvas().HabilitarPoolAnimation();
        flagChallenger = false;
    });
}

void CanvasChallenge::ClaimPremio(const TaskGUI& task) const {
    switch (task.rewardType) {
    case TaskPrize::RandomCharm: return queueHeld(_Challenge.owed.charms);
    case TaskPrize::RandomSpecialCounter: return queueHeld(_Challenge.owed.specialCounters);
    case TaskPrize::Counters:
        // The gift box has paid the Counters themselves.
        return queueHeld(_Challenge.owed.hammers);
    }
}

} // namespace brinkfall
