#pragma once

#include "engine/core/math.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

/// Something the player did, as the window reports it.
struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, Wheel, KeyDown, KeyUp };

    Kind kind;
    Vec2 position{0};  ///< From 0 to 1, from the window's top left.
    float notches = 0; ///< Of the wheel; positive is away from the player.
    std::string key;   ///< "C", "F6", "Space".
};

/// The mouse or the first finger, in this frame.
struct Pointer {
    Vec2 position{0}; ///< On the canvas.
    bool held = false;
    bool pressed = false;  ///< Went down in this frame.
    bool released = false; ///< Came up in this frame.
    bool overUi = false;   ///< The last press landed on a widget that takes or blocks the pointer.
};

/// The keys that changed in this frame.
struct Keys {
    std::vector<std::string> down;
    std::vector<std::string> up;

    bool wentDown(std::string_view key) const { return std::ranges::find(down, key) != down.end(); }
    bool wentUp(std::string_view key) const { return std::ranges::find(up, key) != up.end(); }
};

} // namespace brinkfall
