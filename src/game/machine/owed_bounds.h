#pragma once

#include "game/state/owed.h"

namespace brinkfall {

/// What one game could owe in one record of each kind, from the tables and tunables as they stand now: once the
/// remote values and the charms' powers are in.
OwedBounds owedBounds();

} // namespace brinkfall
