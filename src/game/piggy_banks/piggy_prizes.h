#pragma once

#include "game/kit/piece_pictures.h"

namespace brinkfall {

/// What came out of a piggy bank.
struct PiggyPrize {
    Picture picture;
    HammerColor hammerColor{};
    int hammers = 0;
};

/// Gives the player the contents of a piggy bank and saves. A side game is left for the caller to start.
PiggyPrize grantPiggyPrize(PiggyKind kind);

} // namespace brinkfall
