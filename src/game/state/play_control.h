#pragma once

namespace brinkfall {

/// What a feature may ask of the machine without knowing it. The machine is its one implementation, reached as `play()`
/// while the game scene lives.
class PlayControl {
public:
    /// Freezes the table and its countdowns. Pauses are not counted: one resume ends them all.
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    /// Stores the player's state. Does nothing before the save is loaded.
    virtual void SaveGame() const = 0;
    /// True when no panel is open over the machine.
    virtual bool panelesCerrados() const = 0;
    /// Adds to the bank with the gain animation. An amount of 0 or less changes nothing.
    virtual void AddCounters(int cantidad) = 0;
    /// Adds to the Tips; a negative amount takes some away.
    virtual void AddTips(int cantidad) = 0;

protected:
    ~PlayControl() = default;
};

} // namespace brinkfall
