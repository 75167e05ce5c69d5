#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/tarvo_mono.h"
#include "game/levels/reward_grid.h"

namespace brinkfall {

struct LevelUnlock;

inline constexpr float doubleRewardSeconds = 2.5f;
/// Where the window's rosette stands on the canvas. The burst hands its own over there.
inline constexpr Vec2 levelRosetteCentre{0, -716};
inline constexpr float levelRosetteSide = 280;

/// The fanfare before the window. It starts switched off, and has levelUpClip.
Widget& addLevelUpBurst(Widget& parent);

/// The plaque that shows what a level unlocks.
struct UnlockArea {
    Widget& root;
    Widget& unlock_anim; ///< All that is revealed.
    Widget& unlock_glow; ///< The flash that it comes out of.
    Image& unlockIconLevelUp;
    Label& unlockTextoLevelUp;
    Label& caption;
};

/// The level-up window's widgets.
class CanvasLevelupController : public TarvoMono, Pinned {
public:
    CanvasLevelupController();

    /// The double-reward button is live, or greyed.
    void EnableDobleReward(bool enabled) { dobleRewardButton.interactable = enabled; }

    /// Leaves an empty plaque under the rewards.
    void resetUnlockArea();
    void showUnlock(const LevelUnlock& unlock);
    /// The rewards grow into the plaque's room.
    void hideUnlockArea();

    Widget& root;
    Widget& card;
    RewardGrid& gridLevelUp;
    UnlockArea unlockedLevelUp;
    Button& levelUpPanelButton; ///< Continue.
    Button& dobleRewardButton;
    Label& levelNumber;
    Widget& dobleRewardAnimation;
};

} // namespace brinkfall
