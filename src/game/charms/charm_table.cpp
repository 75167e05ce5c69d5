/*
 * Holds the fixed facts of the charm families and turns an id into a record or a position. The
 * helpers at the top work out a power's value for each rank from a short rule, so the table stores
 * finished numbers and nothing is computed during play. A family's position in the table, its row
 * in the panel and its model are three different orders, so an index from one lookup must not be
 * used with another.
 */
#include "game/charms/charm_table.h"

#include <algorithm>

namespace brinkfall {
namespace {

// Put in `unlockedLevel`, it makes the comparison with the player's level index fail, which keeps
// the family out of the drops.
constexpr int neverUnlocks = 99999999;

// Rank 0 gets a value too, so a family without a full set still has its starting value.
constexpr Charm::Values byRank(auto valueAt) {
    Charm::Values values{};
    for (int rank = 0; rank <= topCharmRank; ++rank)
        values[rank] = float(valueAt(rank));
    return values;
}

/// Moves by `step` at rank 1, and again after every `ranks` more.
constexpr Charm::Values stepEvery(int ranks, float start = 0, float step = 1) {
    // The division rounds up: with `ranks` 3, rank 0 gives no step, ranks 1 to 3 give one and rank
    // 4 gives two. From 10 by -0.5, rank 30 has taken ten steps and gives 5.
    return byRank([=](int rank) { return start + step * float((rank + ranks - 1) / ranks); });
}

/// Starts at 0 and rises by 1 at each of these ranks.
constexpr Charm::Values stepAt(std::initializer_list<int> ranks) {
    // Counts the listed ranks that are not above `rank`, so the list must ascend: for {1, 12},
    // rank 11 gives 1 and rank 12 gives 2.
    return byRank([=](int rank) { return std::ranges::upper_bound(ranks, rank) - ranks.begin(); });
}

// Rank 0 gives 40, rank 1 gives 42, ranks 9 and 10 both give 50, and rank 30 gives 70.
constexpr Charm::Values refillLimits = byRank([](int rank) { return rank >= 1 && rank <= 9 ? 41 + rank : 40 + rank; });

int positionIn(const auto& list, auto found) {
    return found == list.end() ? -1 : int(found - list.begin());
}

} // namespace

// The first entry matters: it is the family that drops when the player's level has unlocked none.
constexpr std::array<Charm, charmFamilyCount> CharmTable::charmsTable{{
    {2, "Auto", 2, 1, "OFFLINE", "Counters regenerate faster while you're offline", &CharmPowers::regenerationOffTime,
     stepEvery(3, 10, -0.5f)},
    {3, "Perfume", 5, 1, "SILVER", "Counters randomly change to silver", &CharmPowers::silverChanceDropBonus,
     stepAt({1})},
    {1, "Gato", 6, 1, "LIMIT", "You collect more counters over time", &CharmPowers::actualRenerationLimit,
     refillLimits},
    {4, "Sombrero", 9, 1, "ONLINE", "Counters regenerate faster while you're online", &CharmPowers::regenerationOnTime,
     stepEvery(3, 30, -1)},
    {5, "Conejo", 12, 1, "WALLS", "Walls stay up for longer", &CharmPowers::extraWallTime, stepEvery(6)},
    {6, "Pez", 18, 1, "SPECIALS", "Special Counters worth more Counters when Tip", &CharmPowers::crtSpecialCounterBonus,
     stepAt({1, 12})},
    {9, "Esfinge", 24, 2, "CASCADE", "Cascade drops more Counters", &CharmPowers::cascadeCounterEffectBonus,
     stepAt({1, 10, 30})},
    {7, "Dulce", 30, 2, "XP", "Special Counters worth more XP", &CharmPowers::xpSpecialCounterRewardBonus,
     stepAt({1, 15})},
    {10, "Unicornio", 33, 2, "BOUNCY", "Chance to save a Charm from the gutter",
     &CharmPowers::chanceSaveCharmFromGutterBonus, stepEvery(3)},
    {8, "Loro", 36, 2, "CHARMS", "Charm boost drops more charms each time", &CharmPowers::dropCharmsReductionBonus,
     stepAt({1, 4, 7, 10, 13, 16, 19, 22, 25, 29})},
    {mysteryBoxCharmId, "MisteryBox", neverUnlocks, 8, "Mistery Box", "Mistery Box"},
    {12, "Bouncer", 39, 1, "BOUNCER", "Bouncer stays up for longer", &CharmPowers::extraBouncerTime, stepEvery(6)},
    {13, "Tetera", 49, 1, "BULLDOZER", "Chance that the Bulldozer Pushes an extra time!",
     &CharmPowers::bulldozerExtraPushWeight, stepEvery(3)},
    {14, "Oso", 59, 1, "TEDDY BEAR", "Just a pleasure to collect!"},
}};

// The empty record has id 0 and no power, so applying its power does nothing.
Charm CharmTable::GetCharmByID(int id) {
    const int index = GetIndexCharmInTableWithID(id);
    return index < 0 ? Charm{} : charmsTable[index];
}

int CharmTable::GetIndexCharmInTableWithID(int id) {
    return positionIn(charmsTable, std::ranges::find(charmsTable, id, &Charm::id));
}

int CharmTable::rowOf(int id) {
    return positionIn(ordenCharmsPanel, std::ranges::find(ordenCharmsPanel, id));
}

int CharmTable::GetCharmGOIndex(int id) {
    // Id 0 is the introduction to charms, which borrows the model of the first family.
    if (id == 0)
        return firstCharmFamily - 1;
    return id >= 1 && id <= charmFamilyCount ? id - 1 : -1;
}

int CharmTable::GetCharmColorIDWithName(std::string_view name) {
    const auto color = fromWireText<CharmColor>(name);
    return color ? indexOf(*color) : -1;
}

} // namespace brinkfall
