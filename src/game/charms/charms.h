#pragma once

#include "engine/core/picture.h"
#include "game/charms/charm_level.h"
#include "game/charms/charm_table.h"

#include <vector>

namespace brinkfall {

class CoinScript;

/// The player's charms and what they are worth. A family's rank is the number of full sets of four colours held.
struct CharmCollection : CharmTable, CharmPowers {
    using Levels = std::array<CharmLevel, charmFamilyCount>;

    /// A collection with nothing in it.
    static constexpr Levels emptyLevels() {
        Levels levels;
        for (int i = 0; i < charmFamilyCount; ++i)
            levels[i].id = i + 1;
        return levels;
    }

    /// Whether the player's level has unlocked the family.
    static bool EstaDesbloqueadoCharm(const Charm& charm);
    /// The families that can drop at the player's level; the first of the table if none can.
    static std::vector<Charm> GetUnlockedCharms();
    static Picture GetCharmSprite(int id, CharmColor color);

    /// An all-zero record for an unknown id.
    CharmLevel GetCharmLevelByID(int id) const;
    /// The position in `actualCharmsLevel`; its length for an unknown id.
    int GetIndexCharmLevel(int id) const;
    /// The full sets held, also beyond the top rank; 99999999 for an unknown id.
    int GetCharmNoLimitLevelByID(int id) const;

    // These need the id of a family.
    /// Adds a charm to the collection.
    void SumarColorACharm(int id, CharmColor color);
    /// Takes a charm out of the collection; false if there is none.
    bool takeCharm(int id, CharmColor color);
    /// The rank that the family's counts amount to.
    int GetCharmLevelSegunColor(int id) const;
    /// Stores that rank as the family's `level`, and gives it.
    int CorregirNivelMenorDelCharm(int id);

    /// Sets the family's power to its value at this rank.
    void CharmHabilidad(const Charm& selectedCharm, int levelExt);
    /// Announces a collected charm, and the rank-up if it made one.
    void CheckCharmLevelWithCharm(const CoinScript& piece) const;

    float _CHARM_MASS = 5;
    int _LIMIT_SHOW_FAMILY_COMPLETE_LEVEL = 2; ///< How often the family-complete panel is shown for a family.
    Levels actualCharmsLevel = emptyLevels();  ///< Entry i is family i + 1.
};
inline CharmCollection _Charm;

} // namespace brinkfall
