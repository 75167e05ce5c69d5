#pragma once

#include "engine/ui/place.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

// Neither of these adds anything when the store is a real one.

/// The sandbox store's own question, Buy or Cancel. It shows itself whenever the store asks.
void buildSandboxSheet();
/// Tells the player that nothing is charged. Give it a place of about 600 by 56.
void addSandboxNote(Widget& parent, Place place);

} // namespace brinkfall
