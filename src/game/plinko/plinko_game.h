#pragma once

#include "engine/core/action.h"

namespace brinkfall {

/// The plinko board, which the player knows as Drop Zones.
class PlinkoSystem : Pinned {
public:
    PlinkoSystem();
};

} // namespace brinkfall
