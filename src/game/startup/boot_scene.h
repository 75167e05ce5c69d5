#pragma once

#include "engine/core/action.h"
#include "game/hud/loader.h"

namespace brinkfall {

/// The first scene: shows the loader, and has the game scene loaded. Its bar ends at 41 %, where the game's goes on.
class Loading_inicial : Pinned {
public:
    Loading_inicial();

    /// Shows a load's progress, from 0 to 1.
    void showProgress(float progress);
    const Loader& loader() const { return loader_; }

private:
    /// Empties the bar and schedules the load.
    void empezar();
    void showPercent(float percent);

    Loader loader_;
    bool hintBarsaUsado_ = false; ///< The line under the bar has changed once.
};

} // namespace brinkfall
