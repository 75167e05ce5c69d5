/*
 * Checks the trophy rules: how targets grow with the level, when a trophy is due, how its row is
 * found and where the carousel comes to rest. Ids count from 1 while the tables and the kinds
 * count from 0, so the tests convert between them. The fixture resets the modules before a test,
 * which may then change levels, progress and thresholds in the global state directly.
 */
#include "game/trophies/achievements.h"

#include "app/modules.h"
#include "game/kit/theme.h"
#include "game/state/estatica.h"
#include "game/trophies/trophy_carousel.h"
#include "game/trophies/trophy_medals.h"

#include <gtest/gtest.h>
#include <set>

#include <set>

namespace brinkfall {
namespace {

class TrophyRules : public testing::Test {
protected:
    TrophyRules() { resetModules(); }

    // Leaves the trophy at that level, and later calls in the same test build on it.
    static int targetAt(int id, int level) {
        Estatica.GetAchievementStatus(id)->level = level;
        return Estatica.GetTresholdAchievement(id);
    }
};

TEST_F(TrophyRules, TargetsGrowByTheirPowerAndAreRounded) {
    // One row for each id and one column for each level. The second row is 5 times the square of
    // the level, so level 3 gives 5 * 9 = 45; the seventh grows evenly by 5.
    constexpr int targets[trophyCount][7] = {
        {100, 100, 300, 400, 600, 800, 1000},
        {5, 20, 45, 80, 125, 180, 245},
        {200, 500, 700, 1100, 1400, 1700, 2100},
        {2, 2, 3, 4, 4, 4, 5},
        {5, 10, 10, 15, 20, 20, 25},
        {10, 30, 50, 80, 110, 150, 190},
        {5, 10, 15, 20, 25, 30, 35},
        {10, 20, 30, 40, 50, 60, 70},
        {2, 2, 3, 4, 4, 4, 5},
        {10, 20, 30, 40, 50, 60, 70},
    };
    for (int id = 1; id <= trophyCount; ++id)
        for (int level = 1; level <= 7; ++level)
            EXPECT_EQ(targetAt(id, level), targets[id - 1][level - 1]) << "trophy " << id << ", level " << level;
    EXPECT_EQ(Estatica.GetTresholdAchievement(0), 0);
    EXPECT_EQ(Estatica.GetTresholdAchievement(11), 0);
}

TEST_F(TrophyRules, ExtremeValuesNeitherOverflowNorLevelUpForEver) {
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(targetAt(1, most), 2'000'000'000);
    // Trophy 1 is still at the level that targetAt gave it, so its reward has to stop at the limit
    // too.
    EXPECT_EQ(Estatica.GetCompletitionReward(1), most);

    Estatica.GetAchievementStatus(2)->exp = 9;
    EXPECT_TRUE(_Achievements.isDue(Tipos_trofeos::Big_Tipper));
    // A target of 0 or less would be met by any progress, and levelling up would never end. The 1
    // belongs here because rounding to fives takes it to 0.
    for (const int threshold : {0, -50, 1}) {
        _Achievements._ACHIEVEMENT_DESCRIPTIONS[1].threshold = threshold;
        EXPECT_FALSE(_Achievements.isDue(Tipos_trofeos::Big_Tipper)) << threshold;
    }
}

TEST_F(TrophyRules, EachRowIsFoundByItsIdAndItsKindAndHasAMedalOfItsOwn) {
    std::set<std::pair<std::string_view, Hue>> medals;
    for (int id = 1; id <= trophyCount; ++id) {
        const AchievementDescription& trophy = *Estatica.GetAchievementDescriptionByID(id);
        // The addresses are compared, so both lookups must lead to the same row and not just to
        // equal ones.
        EXPECT_EQ(&_Achievements.describe(trophy.tipoTrofeo), &trophy) << id;
        EXPECT_TRUE(trophy.medal.emblem) << id;
        medals.emplace(trophy.medal.emblem.name, trophy.medal.enamel);
    }
    EXPECT_EQ(medals.size(), size_t(trophyCount));
}

TEST_F(TrophyRules, TheCarouselSnapsToTheNearestTrophyAndTiesToTheEvenOne) {
    // The last two places lie beyond the ends: -0.8 would round to -1 and 9.7 to 10, and both are
    // held to the row of ten.
    for (const auto& [place, index] : {std::pair{2.5f, 2}, {3.5f, 4}, {2.6f, 3}, {-0.8f, 0}, {9.7f, 9}})
        EXPECT_EQ(TrophyCarousel::nearestTo(place * TrophyCarousel::spacing), index) << place;
}

TEST(TrophyMedals, EachTrophyHasAPictureOfItsOwnAndNoneIsACharm) {
    std::set<std::string_view> emblems;
    for (int kind = 0; kind < trophyCount; ++kind) {
        const Picture emblem = trophyEmblem(Tipos_trofeos(kind));
        EXPECT_FALSE(emblem.name.starts_with("charms/")) << emblem.name;
        emblems.insert(emblem.name);
    }
    EXPECT_EQ(emblems.size(), size_t(trophyCount));
}

} // namespace
} // namespace brinkfall
