#pragma once

namespace brinkfall {

/// The claw's entry in the games menu.
struct ClawEntry {
    /// Opens the claw, or offers to while it is locked.
    void EnableGarraGame();
    void EnableGarraGameTutorial();
};
inline ClawEntry _CanvasGarra;

} // namespace brinkfall
