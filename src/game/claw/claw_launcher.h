#pragma once

namespace brinkfall {

class GarraSystem;

/// The machine's share of the claw: opening it, and the timer ("cronometro") that locks it after a game.
/// The lock counts only while the game runs.
struct MachineClaw {
    /// Owes a game in this frame's commit and opens the claw, whatever the lock; with the lesson, if it is the first
    /// time or `fromLevelUp`.
    void ActivateGarraGame(bool fromLevelUp);
    /// Owes a game, to be opened later, and returns its record.
    int oweClaw() const;
    /// Opens the game of an owed record.
    void openClaw(int owed, bool fromLevelUp = false);
    /// Opens the game that the last run left unfinished, with the tries that it had left, once the machine runs.
    void resumeClaw();

    /// Locks the claw for the full time, and stores the lock.
    void BloquearCronometroGarra();
    /// Restores the lock, at a start or on coming back. With `reset` the claw is ready instead.
    void SetCronometroGarra(bool reset);
    /// Counts down from `Estatica._TIEMPO_QUE_QUEDA_TIMER_GARRA`.
    void IniciarCronometroGarra();
    /// Stops the countdown and stores what is left.
    void PausarCronometroGarra();
    void CancelCronometroGarra();

    GarraSystem* garraSystem = nullptr;
};

} // namespace brinkfall
