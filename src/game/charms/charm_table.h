#pragma once

#include "game/state/kinds.h"

namespace brinkfall {

/// A power grows no further beyond this rank.
inline constexpr int topCharmRank = 30;
/// The family that charms are introduced with.
inline constexpr int firstCharmFamily = 2;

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

/// A charm family.
struct Charm {
    using Values = std::array<float, topCharmRank + 1>;

    int id = 0;
    std::string_view mono; ///< The figure on its charms, in Spanish.
    int unlockedLevel = 0; ///< The level index from which it drops.
    int ctv = 0;           ///< Counters paid for selling one.
    std::string_view name;
    std::string_view desc;
    float CharmPowers::*power = nullptr; ///< None for a family that is only collected.
    Values values{};                     ///< The power at each rank.
    std::string_view rareJson;           ///< Empty in every family; nothing reads it.
};

/// What never changes about the charms.
struct CharmTable {
    /// An empty record for an unknown id.
    static Charm GetCharmByID(int id);
    /// -1 for an unknown id.
    static int GetIndexCharmInTableWithID(int id);
    /// The family's row in the panel; -1 if it has none.
    static int rowOf(int id);
    /// Which of a charm piece's models shows this family; -1 for an unknown one.
    static int GetCharmGOIndex(int id);
    /// -1 for a text that is no colour's stored name.
    static int GetCharmColorIDWithName(std::string_view name);
    /// The help shown when the family unlocks; 0 gives the introduction to charms.
    static std::string_view GetCharmTextByID(int id);
    /// What the family-complete pop-up says.
    static std::string_view TextosPanelFamiliaCharm(int id);

    static const std::array<Charm, charmFamilyCount> charmsTable;
    /// The ids in the order of the panel's rows.
    static constexpr std::array ordenCharmsPanel{2, 3, 1, 4, 5, 6, 9, 7, 10, 8, 12, 13, 14};
};

} // namespace brinkfall
