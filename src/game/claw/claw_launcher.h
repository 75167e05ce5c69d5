#pragma once

namespace brinkfall {

class GarraSystem;

/// The machine's share of the claw: opening it, and the timer ("cronometro") that locks it after a game.
struct MachineClaw {
    void ActivateGarraGame(bool fromLevelUp);
    /// Restores the lock, at a start or on coming back.
    void SetCronometroGarra(bool reset);
    /// Stops the countdown and stores what is left.
    void PausarCronometroGarra();

    GarraSystem* garraSystem = nullptr;
};

} // namespace brinkfall
