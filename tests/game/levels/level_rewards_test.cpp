/*
 * Checks how rewards are chosen, grouped and announced as the level rises. A draw has two stages:
 * drawableRows filters a table by level and weight, then drawRow picks one of the remaining rows
 * by weight. The drawn rows can then be merged into cells for display. Unlocks are a separate
 * lookup by level.
 */
#include "game/levels/level_rewards.h"

#include "app/modules.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_unlocks.h"
#include "game/levels/reward_draw.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace brinkfall {
namespace {

using enum SpecialCounterKind;
using testing::ElementsAre;
using testing::Pair;

class LevelRewards : public testing::Test {
protected:
    void SetUp() override { resetModules(); }

    // The fixed seed makes the counted draws below the same on every run.
    Random random{7};
};

// Keeps the order of the table, so the expectations check the order of the rows as well as their
// presence.
template <class Table>
std::vector<SpecialCounterKind> drawableKinds(const Table& table, int level) {
    std::vector<SpecialCounterKind> kinds;
    for (const auto* row : drawableRows(table, level))
        kinds.push_back(row->index);
    return kinds;
}

TEST_F(LevelRewards, OnlyWeightedRowsThatTheLevelHasReachedAreDrawn) {
    EXPECT_THAT(drawableKinds(_Levelup.meta, 0),
                ElementsAre(Counter, Xp10, Xp20, DropZones, Silver, Spinner, Tip, Question));
    EXPECT_THAT(drawableKinds(_Bigtip.meta, 2),
                ElementsAre(Surge, Xp10, Xp20, DropZones, Silver, Spinner, PinLighter, Tip));
}

TEST_F(LevelRewards, TheFirstRowHasOneChanceMoreThanItsWeight) {
    // With the extra chance the weights 1, 3, 1 count as 2, 3, 1 out of 6. Over 6000 draws that
    // gives about 2000, 3000 and 1000.
    const std::array<LevelUpTable, 3> table{
        {{.index = Tip, .peso = 1}, {.index = Silver, .peso = 3}, {.index = Hammer, .peso = 1}}};
    std::map<SpecialCounterKind, int> wins;
    for (int i = 0; i < 6000; ++i)
        ++wins[drawRow(drawableRows(table, 0), random)->index];
    EXPECT_NEAR(wins[Tip], 2000, 150);
    EXPECT_NEAR(wins[Silver], 3000, 150);
    EXPECT_NEAR(wins[Hammer], 1000, 150);
}

TEST_F(LevelRewards, ADrawOverNoRowsGivesNothing) {
    // No row is open at level -1. The result is then a null pointer, so a caller must check it
    // before reading the row.
    EXPECT_EQ(drawRow(drawableRows(_Levelup.meta, -1), random), nullptr);
}

TEST_F(LevelRewards, RewardsOfOneKindShareACell) {
    std::vector<LevelUpTable> rewards;
    for (const auto kind : {Xp10, Hammer, Xp10, Tip, Hammer, Card})
        rewards.push_back(_Levelup.row(kind));
    std::vector<std::pair<SpecialCounterKind, int>> cells;
    for (const EventosCantidad& group : _Levelup.ParseEventosCantidad(rewards))
        cells.emplace_back(group.evento.index, group.numero);
    // A cell holds the sum of the amounts, not the number of rows: two Xp10 rows make 4 and two
    // Hammer rows make 10. Cells stand in the order in which their kinds first appear.
    EXPECT_THAT(cells, ElementsAre(Pair(Xp10, 4), Pair(Hammer, 10), Pair(Tip, 1), Pair(Card, 1)));
}

TEST_F(LevelRewards, EveryCharmFamilyAndCardCategoryIsAnnouncedOnce) {
    std::multiset<int> charms;
    std::vector<int> categories;
    for (int level = 0; level <= 120; ++level) {
        // A level without an unlock yields an empty LevelUnlock, so both checks below skip it.
        const auto unlock = unlockAt(level).value_or(LevelUnlock{});
        if (unlock.charmId)
            charms.insert(*unlock.charmId);
        if (unlock.cardCategory)
            categories.push_back(*unlock.cardCategory);
    }
    // The multiset keeps duplicates, so an id announced twice would fail here. Id 11 is expected
    // to be absent.
    EXPECT_THAT(charms, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14));
    // Collected level by level, so this also demands that the categories open in ascending order.
    EXPECT_THAT(categories, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

} // namespace
} // namespace brinkfall
