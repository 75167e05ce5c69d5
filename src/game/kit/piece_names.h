#pragma once

#include "game/state/kinds.h"

#include <string_view>

namespace brinkfall {

/// A booster's name as the Booster Bank shows it. Every screen that names a booster uses this one.
std::string_view boosterName(BoosterKind kind);
/// What a family of charms is called as a set: "Car Charms".
std::string_view charmSetName(int familyId);

} // namespace brinkfall
