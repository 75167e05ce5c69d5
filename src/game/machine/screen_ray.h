#pragma once

#include "engine/core/math.h"

namespace brinkfall {

/// Turns a tap on the machine into a dropped Counter or a picked pin.
struct ScreenRay {
    /// Handles this frame's tap, if there is one.
    void update();
    static bool IsPointerOverUIObject();
    /// False while something else owns the screen.
    static bool isListening();
    /// Whether the glass is ready for the next tap.
    bool acceptsDrop() const;
    /// Spends a Counter and drops it above a point of the glass; with none to spend, tells the player.
    void dropAt(Vec3 target);

    bool canShoot = true; ///< False for a moment after each accepted tap.
};

/// The machine's drop budget, and what happens when the bank is empty.
struct MachineTaps {
    bool CanDropCoinCooldown() const;
    /// Spends one drop of the budget.
    void AddCoolDown();
    /// Schedules the next drop to be regained.
    void CleanCooldownDrop();
    void OutOfCounters();

    ScreenRay screenRay;
    int actualLimitDrop = 0; ///< Drops spent and not yet regained.
};

} // namespace brinkfall
