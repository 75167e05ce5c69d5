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
    int sideGame = 0; ///< The record of the owed side game, which the caller opens.
};

/// Gives the player the contents of a piggy bank, owes its card and its side game, and saves.
PiggyPrize grantPiggyPrize(PiggyKind kind);

} // namespace brinkfall
