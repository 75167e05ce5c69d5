#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// The interface over the claw, and the offer to lift its lock.
struct CanvasClaw {
    void buildClawPanels();
    /// Offers to lift the lock for Tips.
    void OpenFastGarraGame(Action callback);

    Widget* garraNotReadyPanel = nullptr;
};

} // namespace brinkfall
