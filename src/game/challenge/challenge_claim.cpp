#include "engine/core/log.h"
#include "engine/ui/widget.h"
#include "game/challenge/gift_box.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial.h"

namespace brinkfall {
namespace {

constexpr float retrySeconds = 0.1f;
constexpr float payoutDelay = 0.2f;

bool screenIsFree() {
    // An ad, an offer or the card album would cover the gift box, and resume the machine behind it.
    const bool pausedForSomethingElse = Estatica.pause_physics && !canvas().challengePanel->active;
    return canvas().challengePanelMayOpen() && machine().PanelesCerradosParaChallenge() && !pausedForSomethingElse &&
           !Estatica.b_OtherGameActionActived && !Estatica.enTutorial && !Estatica._tutorial->holdsScreen() &&
           !Estatica.b_pauseDeLevelUp;
}

/// Queues a drop of a prize, which is no longer owed once it is on the table.
void queueDrop(int DayPrizes::*prize, Action drop) {
    _Drop.DropGOControl([prize, drop = std::move(drop)] {
        _Challenge.settle(prize, 1);
        drop();
        // The piece goes into the table's snapshot in the commit that settles it, or a kill would lose it.
        machine().SaveGamePhysics();
    });
}

void queueDrops(int DayPrizes::*prize, int count, const Action& drop) {
    for (int i = 0; i < count; ++i)
        queueDrop(prize, drop);
}

/// Each of a random colour.
void queueCharms(int count) {
    for (int i = 0; i < count; ++i)
        queueDrop(&DayPrizes::charms,
                  [color = CharmColor(rng().range(0, charmColorCount))] { _Drop.SoltarCharm(color); });
}

void queueSpecialCounters(int count) {
    queueDrops(&DayPrizes::specialCounters, count, [] { _Drop.SoltarSpecialCounterRandom(); });
}

void queueHammers(int count) {
    queueDrops(&DayPrizes::hammers, count, [] { _Drop.SoltarMartilloRandom(); });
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
    machine().PauseGame();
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

void MachineChallenge::payOwedPrizes() {
    const DayPrizes& owed = _Challenge.owed;
    if (owed == DayPrizes{})
        return;
    logDebug("Paying the prizes of a finished day that the last run left unpaid");
    _Drop.DropGOControl([] {
        const int counters = _Challenge.owed.counters;
        _Challenge.settle(&DayPrizes::counters, counters);
        machine().AddCounters(counters);
        machine().SaveGame();
    });
    queueCharms(owed.charms);
    queueSpecialCounters(owed.specialCounters);
    queueHammers(owed.hammers);
}

void CanvasChallenge::ClaimPremio(const TaskGUI& task) const {
    switch (task.rewardType) {
    case TaskPrize::RandomCharm: return queueCharms(task.cantidadReward);
    case TaskPrize::RandomSpecialCounter: return queueSpecialCounters(task.cantidadReward);
    case TaskPrize::Counters:
        // The gift box has paid the Counters themselves.
        return queueHammers(_challengeSystem->premios_cantidades.hammers);
    }
}

} // namespace brinkfall
