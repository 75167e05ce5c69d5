/*
 * Runs chains of steps through _Flow in a started game and reads the pause flag between waits to
 * see when a step took effect. The first step runs inside the call to Flow and the next ones come
 * on later frames. A step can hold back its successor by its own delay, or, as esperar does, until
 * the table is released.
 */
#include "game/state/panel_flows.h"

#include "engine/ui/widget.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

using enum Paneles;

class Flows : public Journey {
protected:
    Flows() {
        saveVeteran(1);
        start();
    }
};

TEST_F(Flows, OnlyTheFirstStepRunsInsideTheCall) {
    _Flow.Flow({pauseGame, resumeGame});
    EXPECT_TRUE(state().paused);
    player().runFrame();
    EXPECT_FALSE(state().paused);

    _Flow.Flow({pauseGame, pauseGame}, 2);
    wait(0.1);
    EXPECT_FALSE(state().paused);
}

TEST_F(Flows, AStepsDelayHoldsTheNext) {
    _Flow.Flow({proSpinner, pauseGame});
    // The pause must be absent at 0.7 s and present at 0.9 s, which brackets the delay of
    // proSpinner.
    wait(0.7);
    EXPECT_FALSE(state().paused);
    wait(0.2);
    EXPECT_TRUE(state().paused);
}

TEST_F(Flows, TheWaitStepWaitsForWhateverHoldsTheTable) {
    for (bool* holds : {&Estatica.b_OtherGameActionActived, &Estatica.b_pauseDeLevelUp, &machine().pusher.paused,
                        &Estatica.b_pauseGamePorChallenge, &canvas().sharePopUp->active}) {
        *holds = true;
        _Flow.Flow({esperar, pauseGame});
        wait(0.5);
        EXPECT_FALSE(state().paused);
        *holds = false;
        wait(0.2);
        EXPECT_TRUE(state().paused);
        // Undoes this round's pause; otherwise the next flag would start on a paused game and its
        // first check would fail.
        machine().ResumeGame();
    }
}

TEST_F(Flows, ClosingALevelUpRunsItsContinuationOnce) {
    int runs = 0;
    canvas().callbackLevelUpPanel = [&] { ++runs; };
    Estatica.b_pauseDeLevelUp = true;
    machine().PauseGame();
    _Flow.Flow(_Flow.levelup_mainmenu);
    _Flow.Flow(_Flow.levelup_mainmenu);
    waitUntilFree(1);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace brinkfall
