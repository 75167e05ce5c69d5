#pragma once

#include "game/kit/piece_pictures.h"

namespace brinkfall {

/// What came out of a piggy bank.
struct PiggyPrize {
    Picture picture;
    HammerColor hammerColor{};
    int hammers = 0;
    int sideGame = 0; ///< The record of the owed side game, which the caller opens.
};

/// Gives the player the contents of a piggy bank, owes its card and its side game, and saves.
PiggyPrize grantPiggyPrize(PiggyKind kind);

} // namespace brinkfall
