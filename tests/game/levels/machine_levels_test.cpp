/*
 * Starts saved games at chosen levels and experience, then feeds CheckLevelUp to see when a
 * level-up begins. Presentations are counted through the debug log, so countLevelUps must be
 * called before the experience is added. The last test checks that the level table reaches past
 * the player's level.
 */
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

class Levels : public Journey {
protected:
    void startAt(int level, int exp = 0) {
        saveVeteran(level, {{"totalExp", exp}});
        start();
    }

    /// Counts the presentations that begin from now on.
    void countLevelUps() {
        enableDebugLog(true);
        listenToLog([this](LogLevel, std::string_view line) { levelUps += line.starts_with("Level UP to"); });
    }

    // The listener captures this, so it must be removed before the fixture is gone.
    ~Levels() override {
        listenToLog(nullptr);
        enableDebugLog(false);
    }

    int levelUps = 0;
};

TEST_F(Levels, TheThresholdStartsALevelUp) {
    startAt(0, 38);
    countLevelUps();
    machine().CheckLevelUp(1);
    wait(0.1);
    EXPECT_TRUE(sees("39/40"));
    EXPECT_FLOAT_EQ(canvas().levelBar->fillAmount, 39.f / 40);
    EXPECT_EQ(levelUps, 0);

    machine().CheckLevelUp(1);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(Estatica.GLOBAL_EXP, 2);
}

TEST_F(Levels, ALevelUpWaitsForTheScreenAndIsShownOnce) {
    startAt(0, 39);
    countLevelUps();
    canvas().settingsPanel->active = true;
    machine().CheckLevelUp(1);
    // The first call already reaches 40. This one, and the one made later while the screen is
    // still held, must not queue a second presentation.
    machine().CheckLevelUp(1);
    wait(1);

    canvas().settingsPanel->active = false;
    Estatica.b_OtherGameSpecialCounterActived = true;
    wait(1);
    machine().CheckLevelUp(1);
    EXPECT_EQ(levelUps, 0);

    Estatica.b_OtherGameSpecialCounterActived = false;
    wait(1);
    EXPECT_EQ(levelUps, 1);
}

TEST_F(Levels, TheTableGrowsAheadOfThePlayer) {
    startAt(39);
    machine().CheckLevelUp(1);
    // The table ends ten levels above the player's 39.
    EXPECT_EQ(Estatica.levelTable.back(), (LevelTable{49, 6530}));
    quit();

    startAt(60);
    wait(0.1);
    EXPECT_EQ(state().level, 60);
    // The threshold of level 60 must be available right after a start at that level.
    EXPECT_TRUE(sees("0/8,570"));
}

} // namespace
} // namespace brinkfall
