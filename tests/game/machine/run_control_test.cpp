/*
 * Drives a started game through pause, reset, debug keys and panels, and checks which parts of it
 * react. The fixture starts the game in its constructor, so each test begins with a running table
 * at level 3. Jobs are told apart by their tag: a pause holds the tagged pin and wall jobs and
 * lets the untagged one run.
 */
#include "engine/ui/widget.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/bank.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "support/quiz_player.h"

namespace brinkfall {
namespace {

class RunControl : public QuizPlayer {
protected:
    RunControl() {
        saveVeteran(3, {{"counterBank", 99}, {"tipsBank", 1}});
        start();
    }
};

TEST_F(RunControl, APauseHoldsThePiecesAndTheCountdownsButNoOtherJob) {
    std::string ran;
    // The pause finds the pin jobs by the tags in this list, so the test's own tag has to be
    // entered here.
    Estatica.superInvokeClaves.push_back("PinA");
    jobs().after(
        1, [&] { ran += "pin "; }, "PinA");
    jobs().after(
        1, [&] { ran += "walls "; }, wallCountdownTag);
    jobs().after(1, [&] { ran += "other "; });
    player().tap(target("glass"));
    const CoinScript& falling = *_Pool.ingameCoins.back();

    machine().PauseGame();
    // Pauses are not counted: after two of them a single ResumeGame() sets everything going again.
    machine().PauseGame();
    const Vec3 held = falling.position();
    wait(2);
    EXPECT_EQ(ran, "other ");
    EXPECT_EQ(falling.position(), held);

    machine().ResumeGame();
    wait(1.1);
    EXPECT_EQ(ran, "other pin walls ");
    EXPECT_LT(falling.position().y, held.y);
}

TEST_F(RunControl, TheResetGivesANewGameThatPlays) {
    machine().PauseGame();
    machine().clickResetGame();
    // Waiting first for the start flag to drop keeps the second wait from being met by the game
    // that is being replaced.
    waitUntil([] { return !Estatica.flujoCompletoDeInicio; });
    waitUntil([this] { return state().started; });
    EXPECT_EQ(state().level, 0);
    EXPECT_EQ(state().counters, _Bank.SIMULATION_START_COUNTERS);
    EXPECT_GE(state().pieces, 46);

    // Every poll takes one step towards play: it answers an open question, else taps a tutorial
    // button, else drops a Counter if there is a target.
    waitUntil([this] {
        if (canClick("questionPanelbotones[0]")) {
            answer(true);
            wait(2);
        } else if (!player().click("tutorialButton") && !player().click("tutorialTipsButton") &&
                   !player().targets().empty())
            player().tap(target("glass"));
        return state().dropped > 0;
    });
}

TEST_F(RunControl, ClosingRightAfterTheResetDoesNotBringTheOldGameBack) {
    machine().clickResetGame();
    quit();
    EXPECT_FALSE(saved("counterBank"));
    EXPECT_FALSE(saved("gamePhysics"));
}

TEST_F(RunControl, DebugKeysWorkOnlyWhenSwitchedOn) {
    player().pressKey("W");
    EXPECT_FALSE(machine().b_MurosActivados);
    Estatica._DEBUG = true;
    player().pressKey("W");
    EXPECT_TRUE(machine().b_MurosActivados);
}

TEST_F(RunControl, TheBannerGivesWayToPanelsAndOffers) {
    EXPECT_TRUE(Estatica.condicionDeMostrarBanner());
    // Each panel is switched off again before the next one is shown, so each is proved to hide the
    // banner by itself.
    for (Widget* panel : {canvas().settingsPanel, canvas().WelcomeOffer2}) {
        panel->active = true;
        EXPECT_FALSE(Estatica.condicionDeMostrarBanner());
        panel->active = false;
    }
}

} // namespace
} // namespace brinkfall
