#pragma once

#include "game/state/kinds.h"

namespace brinkfall {

/// The player's charms of one family.
struct CharmLevel {
    int id = 0;
    int level = 0;                            ///< The rank.
    std::array<int, charmColorCount> color{}; ///< How many of each colour.
    bool setCompleto = false;
};

/// The charm that a Mystery Box gave, for its toast.
struct MysteryCharm {
    int familyIndex; ///< In `_Charm.actualCharmsLevel`.
    CharmColor color;
};

} // namespace brinkfall
