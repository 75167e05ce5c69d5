#pragma once

#include "engine/scene/scene.h"
#include "game/kit/scenery.h"

namespace brinkfall {

/// Papers and lights the room. Returns the light behind the trophy in the middle.
Widget& addTrophyWall(Scene& scene);
/// A shelf along x with its top at height 0, and an arch of bulbs behind each trophy's place.
void addTrophyShelf(Node& parent, float spacing, const Lamps& lamps);

// These two start switched off.
/// Darkens the sides of the place, and blocks the pointer over all of it.
Widget& addTrophyVignette(Widget& page, Place place);
/// A burst of light and confetti over the trophy in the middle, played each time that it is switched on.
Widget& addTrophyFlash(Widget& page);

} // namespace brinkfall
