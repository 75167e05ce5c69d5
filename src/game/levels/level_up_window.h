#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"

#include <memory>
#include <span>
#include <string_view>

namespace brinkfall {

class CanvasLevelupController;
struct LevelUpTable;

inline constexpr std::string_view levelUpClip = "anim-lvlup-v3";

/// The level-up's fanfare and its window of rewards.
struct CanvasLevelUp {
    void buildLevelUp();
    /// Reveals the rewards one by one. `continuation` waits in `callbackLevelUpPanel` for the window to be left.
    void OpenLevelUpWindow(std::span<const LevelUpTable> rewards, Action continuation);
    /// Closes the window.
    void CerrarLevelUp();

    Widget* animationLevelUp = nullptr; ///< Has levelUpClip.
    Widget* panelLevelUp = nullptr;

private:
    std::shared_ptr<CanvasLevelupController> controller_;
};

} // namespace brinkfall
