#pragma once

#include "game/state/kinds.h"

#include <vector>

namespace brinkfall {

/// A reward for a big tip.
struct BigTipTable {
    SpecialCounterKind index{};
    std::string_view nombre; ///< Name.
    int experiencia = 0;     ///< In the hammer row, how many hammers.
    int peso = 0;            ///< Weight in the draw; 0 keeps it out.
    int crt = 0;
    int desbloqueo = 0; ///< The level index from which it can be drawn.
};

/// What tipping many Counters at once gives.
struct BigTipRewards {
    using Kind = SpecialCounterKind;

    /// Draws the rewards and queues their drops.
    void DropEvent() const;
    /// The rows that have a weight and that the player's level has unlocked.
    std::vector<const BigTipTable*> GetLevelUpBigTipTableFiltrada() const;
    /// A weighted draw among those rows; none when there are none.
    const BigTipTable* GetRandomSpecialCounterBigTipEvent() const;

    int _NUMBER_BIG_TIP = 8;             ///< The run that makes a big tip.
    int _BIG_TIP_MIN_SPECIALCOUNTER = 1; ///< Rewards for one big tip.
    int _BIG_TIP_MAX_SPECIALCOUNTER = 1;

    std::array<BigTipTable, 15> meta{{
        {Kind::MysteryBox, "Mystery Box", 2, 0, 1, 2},
        {Kind::Walls, "Wall Spawner", 2, 15, 1, 3},
        {Kind::Surge, "Giant Spawner", 2, 10, 1, 1},
        {Kind::Bouncer, "Bouncer Spawner", 2, 10, 1, 15},
        {Kind::Xp10, "10 XP", 10, 5, 1, 0},
        {Kind::Xp20, "20 XP", 20, 3, 2, 0},
        {Kind::DropZones, "Mini game", 2, 5, 1, 0},
        {Kind::Cascade, "Cascade", 2, 10, 1, 7},
        {Kind::Silver, "Silver", 2, 10, 2, 0},
        {Kind::Spinner, "Spinner", 2, 5, 1, 0},
        {Kind::PinLighter, "Pin Lighter", 2, 10, 2, 2},
        {Kind::Bulldozer, "Bulldozer", 2, 10, 2, 21},
        {Kind::Tip, "Tip", 0, 4, 0, 0},
        {Kind::Question, "Question Counter", 0, 0, 0, 0},
        {Kind::Hammer, "Hammer", 5, 3, 0, 6},
    }};
};
inline BigTipRewards _Bigtip;

} // namespace brinkfall
