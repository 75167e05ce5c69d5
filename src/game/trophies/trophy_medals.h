#pragma once

#include "engine/ui/image.h"
#include "game/state/kinds.h"

namespace brinkfall {

/// A picture of the trophy's own, which nothing else shows.
Picture trophyEmblem(Tipos_trofeos kind);
/// A trophy's emblem on coloured enamel in a brass ring, for a square place.
Widget& addMedal(Widget& parent, Place place, Tipos_trofeos kind);

} // namespace brinkfall
