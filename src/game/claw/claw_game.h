#pragma once

#include "engine/core/action.h"

namespace brinkfall {

/// The claw ("garra") machine.
class GarraSystem : Pinned {
public:
    GarraSystem();
    /// Lays out new prizes.
    void SetRandomTable();
    /// Closes the game.
    void CerrarGarraGame();
};

} // namespace brinkfall
