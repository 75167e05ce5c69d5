#pragma once

#include "game/kit/piece_pictures.h"

#include <string>

namespace brinkfall {

/// What came out of a piggy bank.
struct PiggyPrize {
    Picture picture;
    /// What the picture shows, in words: "Walls", "Pink Car Charm", "A Drop Zone game".
    std::string name;
    HammerColor hammerColor{};
    int hammers = 0;
};

/// Gives the player the contents of a piggy bank and saves. A side game is left for the caller to start.
PiggyPrize grantPiggyPrize(PiggyKind kind);

} // namespace brinkfall
