#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"

namespace brinkfall {

struct DialogOptions {
    std::string title;
    Vec2 size{880, 900};   ///< Of the panel; at most 940 wide.
    std::string closeName; ///< With no name there is no close button.
    Hue hue = Hue::Coral;
};

/// A panel under a ribbon, over a shade. It starts switched off and springs in whenever `root` is switched on.
struct Dialog {
    Widget& root;
    Image& shade;
    Widget& card;    ///< All that springs in.
    Widget& content; ///< The panel's inside under the ribbon: 100 narrower than the panel, and 170 shorter.
    Label& title;
    Button* close;

    /// The way in, for a dialog that plays it under a name of its own.
    Clip entrance() const;
    Clip exit() const;
};
Dialog addDialog(Widget& parent, DialogOptions options);

} // namespace brinkfall
