#include "game/machine/machine_script.h"
#include "game/machine/owed_bounds.h"
#include "game/state/owed.h"
#include "support/captured_warnings.h"
#include "support/shop_journey.h"

namespace brinkfall {
namespace {

using SpoiltJournal = ShopJourney;

/// How often `words` stand in `text`.
int count(std::string_view text, std::string_view words) {
    int found = 0;
    for (size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1))
        ++found;
    return found;
}

TEST_F(SpoiltJournal, GivesNoMoreAtTwoStartsThanOneGameCouldOweAndIsWarnedOfOnce) {
    // Too many Counters and Tips, days of walls, a card that does not exist, and a claw game twice while it is locked.
    save({{"owedJournal", "1,0,0,2000000000;2,0,0,2147483647;5,1,0,999999999;3,0,99999,1;4,1,0,3;4,1,0,3"},
          {"garraGamePrimeraVez", 1},
          {"SetCronometroGarra", "1000"}});
    CapturedWarnings warnings;
    start();
    // The queue pays a record in turn, each a few tenths of a second apart.
    wait(2);
    const OwedBounds bounds = owedBounds();
    EXPECT_GT(bounds.counters, 0);
    EXPECT_LT(bounds.counters, 1000) << "the largest prize of the tables";
    EXPECT_GT(state().counters, startCounters);
    EXPECT_LE(state().counters, startCounters + bounds.counters);
    EXPECT_GT(state().tips, startTips);
    EXPECT_LE(state().tips, startTips + bounds.tips);
    EXPECT_TRUE(machine().b_MurosActivados);
    EXPECT_LE(machine().tiempoMurosLeft * 1000, bounds.boosterRuns[size_t(indexOf(BoosterKind::Walls))]);
    const auto games = _Owed.of(OwedKind::SideGame);
    ASSERT_EQ(games.size(), 1U);
    EXPECT_LE(games[0]->amount, bounds.sideGames[size_t(indexOf(SideGame::Claw))]);
    EXPECT_EQ(count(warnings.take(), "\"owedJournal\""), 5);
    const PlayState first = state();
    quit();

    start();
    EXPECT_EQ(state().counters, first.counters);
    EXPECT_EQ(state().tips, first.tips);
    EXPECT_LE(_Owed.of(OwedKind::SideGame).size(), 1U);
    EXPECT_EQ(count(warnings.take(), "\"owedJournal\""), 0);
}

} // namespace
} // namespace brinkfall
