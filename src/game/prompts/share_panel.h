#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// Asks the player to tell friends of the game.
struct CanvasPrompts {
    void buildPrompts();

    Widget* sharePopUp = nullptr;
};

} // namespace brinkfall
