#pragma once

#include "game/charms/charm_level.h"

#include <span>
#include <string>

namespace brinkfall {

/// The collection as it is saved: "2,1-0-3-1;0,0-0-0-0" is two families, each with its rank and its four colours.
std::string writeCharmBank(std::span<const CharmLevel> families);

/// Reads the entries by position. One that is malformed leaves its family alone and makes the result false.
bool readCharmBank(std::string_view text, std::span<CharmLevel> families);

} // namespace brinkfall
