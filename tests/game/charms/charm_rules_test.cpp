/*
 * Checks how charm counts become a rank, how a rank sets each family's power, what failed look-ups
 * return, and which badge a rank gets. The tests work on local collections, so no game has to run;
 * only the badges come from the shared Estatica.
 */
#include "game/charms/charms.h"
#include "game/state/estatica.h"

#include <gmock/gmock.h>

#include <set>

namespace brinkfall {
namespace {

TEST(CharmRules, TheRankIsTheScarcestColour) {
    CharmCollection charms;
    // Row 4 holds family 5. Blue rises to 4 and leaves the minimum at the two pink charms; the
    // third pink one lifts it to 3.
    charms.actualCharmsLevel[4].color = {3, 5, 2, 7};
    charms.SumarColorACharm(5, CharmColor::Blue);
    EXPECT_EQ(charms.GetCharmLevelSegunColor(5), 2);
    charms.SumarColorACharm(5, CharmColor::Pink);
    // Adding a colour does not touch the stored level. It stays 0 until CorregirNivelMenorDelCharm
    // works out the minimum and stores it.
    EXPECT_EQ(charms.GetCharmLevelByID(5).level, 0);
    EXPECT_EQ(charms.CorregirNivelMenorDelCharm(5), 3);
    EXPECT_EQ(charms.GetCharmLevelByID(5).level, 3);
}

TEST(CharmRules, EachPowerStepsAtItsRanks) {
    struct Case {
        int id;
        float CharmPowers::*power;
        std::vector<std::pair<int, float>> valueAtRank;
    };
    using P = CharmPowers;
    // Ranks outside the range act like its ends: for family 1, rank -1 gives the base of 40 and
    // rank 45 gives 70.
    const Case cases[] = {
        {1, &P::actualRenerationLimit, {{-1, 40}, {1, 42}, {9, 50}, {10, 50}, {11, 51}, {45, 70}}},
        {2, &P::regenerationOffTime, {{0, 10}, {3, 9.5f}, {4, 9}, {28, 5}}},
        {3, &P::silverChanceDropBonus, {{1, 1}, {0, 0}, {30, 1}}},
        {4, &P::regenerationOnTime, {{0, 30}, {1, 29}, {27, 21}, {30, 20}}},
        {5, &P::extraWallTime, {{0, 0}, {6, 1}, {7, 2}, {25, 5}}},
        {6, &P::crtSpecialCounterBonus, {{11, 1}, {12, 2}}},
        {7, &P::xpSpecialCounterRewardBonus, {{14, 1}, {15, 2}}},
        {8, &P::dropCharmsReductionBonus, {{4, 2}, {28, 9}, {29, 10}}},
        {9, &P::cascadeCounterEffectBonus, {{9, 1}, {10, 2}, {29, 2}, {30, 3}}},
        {10, &P::chanceSaveCharmFromGutterBonus, {{3, 1}, {28, 10}}},
        {12, &P::extraBouncerTime, {{0, 0}, {24, 4}}},
        {13, &P::bulldozerExtraPushWeight, {{4, 2}, {30, 10}}},
    };
    for (const auto& [id, power, valueAtRank] : cases) {
        CharmCollection charms;
        // The ranks are applied in turn to one collection, so each value must follow from the rank
        // alone. Family 3 goes from rank 1 back to 0, which would fail if bonuses piled up.
        for (const auto& [rank, value] : valueAtRank) {
            charms.CharmHabilidad(charms.GetCharmByID(id), rank);
            EXPECT_EQ(charms.*power, value) << "family " << id << " at rank " << rank;
        }
    }
}

TEST(CharmRules, LookUpsThatMissSaySo) {
    const CharmCollection charms;
    EXPECT_EQ(charms.GetCharmByID(15).id, 0);
    EXPECT_EQ(charms.GetCharmLevelByID(15).id, 0);
    EXPECT_EQ(charms.GetCharmNoLimitLevelByID(15), 99999999);
    EXPECT_EQ(charms.GetCharmGOIndex(15), -1);
    EXPECT_EQ(charms.GetCharmColorIDWithName("Rosa"), -1);
    EXPECT_EQ(charms.rowOf(mysteryBoxCharmId), -1);
    EXPECT_EQ(charms.TextosPanelFamiliaCharm(0), "Texto nulo");
}

TEST(CharmRules, EveryRankUpToTheTopHasABadgeOfItsOwn) {
    // The set swallows repeated names, so its size falls short of 30 as soon as two ranks share a
    // badge.
    std::set<std::string_view> badges;
    for (int rank = 1; rank <= topCharmRank; ++rank)
        badges.insert(Estatica.GetRankIcon(rank).name);
    EXPECT_THAT(badges, testing::SizeIs(30));
    EXPECT_EQ(Estatica.GetRankIcon(45), Estatica.GetRankIcon(30));
}

} // namespace
} // namespace brinkfall
