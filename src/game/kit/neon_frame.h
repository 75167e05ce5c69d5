#pragma once

#include "engine/ui/widget.h"

namespace brinkfall {

/// A glowing tube along the edge of the place, with round corners.
Widget& addNeonFrame(Widget& parent, Place place, Color color);

} // namespace brinkfall
