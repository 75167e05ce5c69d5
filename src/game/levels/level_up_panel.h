#pragma once

#include "game/audio/sounds.h"

namespace brinkfall {

class CanvasLevelupController;

/// The lower half of the level-up window: what the level unlocks, and the two buttons.
/// A `level` is the index just reached, or plainLevel.
struct LevelUpPanel {
    /// After `delay`, shows the unlock ("desbloqueo") under a fading glow, or gives its room to the rewards.
    void GlowDesbloqueoLevelUpPanel(int level, float delay, Sound sound) const;

    /// Wires both buttons.
    void SetLevelUpButtons(int level) const;
    void SetLevelUpPanelContinueButton(int level) const;
    /// Offers a video that pays the rewards again, if one is ready and no reward opens a side game.
    void SetDobleRewardButton() const;

    CanvasLevelupController* csc = nullptr;
};
inline LevelUpPanel _CanvasLevelup;

} // namespace brinkfall
