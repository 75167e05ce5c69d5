#pragma once

#include "game/kit/tarvo_mono.h"
#include "game/state/panel_flows.h"

namespace brinkfall {

/// A control of a menu, and what a tutorial lays over it.
struct MenuButton {
    Button* button = nullptr;
    Widget* tapador = nullptr; ///< The cover that swallows its taps.
    Widget* flecha = nullptr;  ///< The arrow that points at it.

    /// From now on a tap clicks and starts the flow.
    void leadTo(PanelFlow flow) const;
    /// The next tap starts `first`, after `before` if there is one; all later ones start `later`.
    void leadOnceTo(PanelFlow first, PanelFlow later, Action before = {}) const;
};

} // namespace brinkfall
