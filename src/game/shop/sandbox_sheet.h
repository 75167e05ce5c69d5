#pragma once

#include "engine/core/picture.h"
#include "engine/ui/place.h"
#include "game/kit/widgets_fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

// Neither of these adds anything when the store is a real one.

/// The sandbox store's own question, Buy or Cancel. It shows itself whenever the store asks.
void buildSandboxSheet();
/// Tells the player that nothing is charged. Give it a place of about 600 by 56.
void addSandboxNote(Widget& parent, Place place);

/// One thing that a product holds, as the sheet lists it.
struct SheetGood {
    Picture icon;
    std::string amount;
};
/// What the sheet shows for a product: the picture that the screen selling it shows, and what it holds. A screen
/// tells it whenever it paints its prices.
void showOnSandboxSheet(std::string_view productId, Picture picture, std::vector<SheetGood> goods);

} // namespace brinkfall
