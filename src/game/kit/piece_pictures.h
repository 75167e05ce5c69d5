#pragma once

#include "engine/core/picture.h"
#include "game/state/kinds.h"

// The picture of each thing that can be won: its icon in a panel, and its face on the table.
namespace brinkfall {

Picture specialCounterPicture(SpecialCounterKind kind);
Picture charmPicture(int familyId, CharmColor color);
Picture hammerPicture(HammerColor color);
Picture boosterPicture(BoosterKind kind);

} // namespace brinkfall
