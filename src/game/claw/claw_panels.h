#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// The interface over the claw, and the offer to lift its lock.
struct CanvasClaw {
    void buildClawPanels();

    Widget* garraNotReadyPanel = nullptr;
};

} // namespace brinkfall
