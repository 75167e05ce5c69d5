#pragma once

// TEMPORARY: goes with the last temporary.cpp.
#include "game/kit/layers.h"

namespace brinkfall {

/// An empty panel that is switched off.
inline Widget* placeholderPanel() {
    Widget& panel = layer(Layer::Panels).add();
    panel.active = false;
    return &panel;
}

} // namespace brinkfall
