#pragma once

#include "game/kit/widgets_fwd.h"

#include <string_view>

namespace brinkfall {

inline constexpr std::string_view levelUpClip = "anim-lvlup-v3";

/// The level-up's fanfare and its window of rewards.
struct CanvasLevelUp {
    void buildLevelUp();
    /// Closes the window.
    void CerrarLevelUp();

    Widget* animationLevelUp = nullptr; ///< Has levelUpClip.
    Widget* panelLevelUp = nullptr;
};

} // namespace brinkfall
