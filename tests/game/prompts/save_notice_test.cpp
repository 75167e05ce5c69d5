/*
 * Damages the save file before the boot and checks that the player is told, either with the last
 * good copy restored or with a new game, and that play goes on after the notice is closed.
 */
#include "support/journey.h"

namespace brinkfall {
namespace {

using SaveNoticeTest = Journey;

TEST_F(SaveNoticeTest, ThePlayerIsToldOfADamagedSaveAndPlaysOnFromTheLastGoodCopy) {
    saveVeteran(3);
    // Overwrites only the save itself, so level 3 can come back only from the copy.
    folder.write("save.db", "not a database");
    boot();
    waitUntil([this] { return sees("last good copy"); });
    click("saveNoticeButton");
    waitUntilFree();
    EXPECT_FALSE(sees("last good copy"));
    EXPECT_EQ(state().level, 3);
}

TEST_F(SaveNoticeTest, ANewGameWaitsBehindTheNoticeUntilItIsRead) {
    folder.write("save.db", "not a database");
    boot();
    waitUntil([this] { return sees("a new game was started"); });
    // A copy taken when the notice appears, to compare with the state later.
    const PlayState shown = state();
    // Behind it the first heap would already be tipping into the Win Zone.
    wait(6);
    EXPECT_EQ(state().won, shown.won);
    EXPECT_EQ(state().counters, shown.counters);

    click("saveNoticeButton");
    waitUntil([&] { return state().won > shown.won; });
}

} // namespace
} // namespace brinkfall
