/*
 * Builds the starting tables of levels, trophies and charm families, and answers sums and lookups
 * over them. The constructors number the records, and the getters search by that number, not by
 * position.
 */
#include "game/state/progress.h"

#include <algorithm>

namespace brinkfall {
namespace {

// Experience per step, not running totals: 41 rows, for level indices 0 to 40.
constexpr std::array builtInLevelExp{0,    40,   100,  120,  160,  200,  240,  280,  320,  360,  400,  440,  480,  520,
                                     560,  600,  650,  700,  750,  800,  850,  900,  950,  1000, 1050, 1100, 1150, 1200,
                                     1400, 1700, 2000, 2400, 2900, 3500, 4200, 5000, 5000, 5000, 5000, 5000, 5000};

// The last family, the teddy bear, has no power to announce.
constexpr int familiesWithPanel = charmFamilyCount - 1;

} // namespace

int LifetimeTotals::GetTippedTotal() const {
    int total = 0;
    // Added with saturation, since five large totals could overflow an int.
    for (const int won : {GLOBAL_TIPPED_COUNTERS, GLOBAL_TIPPED_SPECIALCOUNTER, GLOBAL_TIPPED_BIGCOUNTER,
                          GLOBAL_TIPPED_CHARM, GLOBAL_TIPPED_MARTILLOS})
        addSaturating(total, won);
    return total;
}

LevelProgress::LevelProgress() {
    for (const int exp : builtInLevelExp)
        levelTable.push_back({int(levelTable.size()), exp});
}

// Level index 2 gives 0 + 40 + 100 = 140. An index past the last row gives the sum of the whole
// table, a negative one 0.
int LevelProgress::GetExpActual(int level) const {
    int total = 0;
    for (const LevelTable& row : levelTable)
        if (row.lvl <= level)
            addSaturating(total, row.exp);
    return total;
}

TrophyProgress::TrophyProgress() {
    for (int id = 1; id <= trophyCount; ++id)
        achievementStatus.push_back({.id = id});
}

// The pointer goes into the vector, so it is valid only until the vector grows or is replaced.
AchievementStatus* TrophyProgress::GetAchievementStatus(int id) {
    const auto found = std::ranges::find(achievementStatus, id, &AchievementStatus::id);
    return found == achievementStatus.end() ? nullptr : &*found;
}

CharmProgress::CharmProgress() {
    // Stops before the last family, so `GetFamiliaStat` gives null for it and callers must check.
    for (int id = 1; id <= familiesWithPanel; ++id)
        familiaStats.push_back({.idCharm = id});
}

FamiliaCompletaCharmVariable* CharmProgress::GetFamiliaStat(int charmId) {
    const auto found = std::ranges::find(familiaStats, charmId, &FamiliaCompletaCharmVariable::idCharm);
    return found == familiaStats.end() ? nullptr : &*found;
}

} // namespace brinkfall
