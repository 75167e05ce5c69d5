#pragma once

namespace brinkfall {

/// Pausing the machine, and starting over.
struct MachineRunControl {
    /// Freezes the table and its countdowns. Pauses are not counted: one resume ends them all.
    void PauseGame();
    void ResumeGame();
    /// True when no panel is open over the machine.
    bool panelesCerrados() const;

    /// Wipes the save and loads a new game.
    void clickResetGame();
    /// Empties the table, stops the pusher, and forgets the charms and the day's challenge.
    void StopGame();
    /// For development: stops the game and applies the remote configuration again. The table stays empty.
    void StartGame();
};

} // namespace brinkfall
