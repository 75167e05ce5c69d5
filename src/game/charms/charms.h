#pragma once

#include "engine/core/picture.h"
#include "game/charms/charm_level.h"

#include <vector>

namespace brinkfall {

class CoinScript;

/// A charm family.
struct Charm {
    int id = 0;
    int unlockedLevel = 0; ///< The level index from which it drops.
    int ctv = 0;           ///< Counters paid for selling one.
    std::string_view name;
};

/// What the ranks of the charm families are worth. Loading the collection sets them.
struct CharmPowers {
    float actualRenerationLimit = 0;          ///< Counters refill up to this.
    float regenerationOnTime = 0;             ///< Seconds for a Counter while playing.
    float regenerationOffTime = 0;            ///< Minutes for a Counter while away.
    float extraWallTime = 10;                 ///< Seconds.
    float extraBouncerTime = 10;              ///< Seconds.
    float crtSpecialCounterBonus = 0;         ///< Counters added to each special counter.
    float xpSpecialCounterRewardBonus = 0;    ///< Experience added to each special counter.
    float cascadeCounterEffectBonus = 0;      ///< Counters added to each cascade.
    float silverChanceDropBonus = 0;          ///< Percent: a dropped Counter turns silver.
    float dropCharmsReductionBonus = 0;       ///< Percent: a full pin strip drops one charm more.
    float chanceSaveCharmFromGutterBonus = 0; ///< Percent: a lost charm is dropped again.
    float bulldozerExtraPushWeight = 0;       ///< Percent: a bulldozer pushes once more.
};

struct CharmCollection : CharmPowers {
    using Levels = std::array<CharmLevel, charmFamilyCount>;

    /// A collection with nothing in it.
    static constexpr Levels emptyLevels() {
        Levels levels;
        for (int i = 0; i < charmFamilyCount; ++i)
            levels[i].id = i + 1;
        return levels;
    }

    /// The families that can drop at the player's level; the first of the table if none can.
    std::vector<Charm> GetUnlockedCharms() const;
    Charm GetCharmByID(int id) const;
    /// Adds a charm to the collection.
    void SumarColorACharm(int id, CharmColor color);
    /// Announces a collected charm, and the rank-up if it made one.
    void CheckCharmLevelWithCharm(const CoinScript& piece);
    /// Which of a charm piece's models shows this family; -1 for an unknown one.
    static int GetCharmGOIndex(int id);
    static Picture GetCharmSprite(int id, CharmColor color);

    float _CHARM_MASS = 5;
    int _LIMIT_SHOW_FAMILY_COMPLETE_LEVEL = 2; ///< How often the family-complete panel is shown for a family.
    Levels actualCharmsLevel = emptyLevels();  ///< Entry i is family i + 1.
};
inline CharmCollection _Charm;

} // namespace brinkfall
