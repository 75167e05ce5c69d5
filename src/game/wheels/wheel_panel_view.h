#pragma once

#include "game/side_games/side_game_bar.h"

#include <memory>

namespace brinkfall {

/// The interface over one wheel: its overlay, and the prompts of the wheel itself, which show by themselves.
struct WheelPanel {
    SideGameBar bar;        ///< The overlay.
    Widget& spinerNOcanvas; ///< Asks for a swipe, in words and with a hand.
    Widget& canvasTapToStop;
    Widget& extraSpin; ///< Its default clip cheers an extra spin.

    void show(bool shown) const { bar.root.active = shown; }
    void showSwipePrompt() const;
    void dismissSwipePrompt() const;
};
/// `note` stands under the call for a swipe.
std::unique_ptr<WheelPanel> addWheelPanel(std::string title, Hue hue, std::string note);

} // namespace brinkfall
