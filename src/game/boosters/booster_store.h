#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// The store that sells a booster for use at once.
struct CanvasBoosterStore {
    void buildBoosterStore();

    Widget* boostStore = nullptr;
};

} // namespace brinkfall
