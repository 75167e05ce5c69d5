#pragma once

namespace brinkfall {

/// The player's state in the preferences. The table's snapshot is stored apart from it.
struct MachineSave {
    /// Does nothing before the save is loaded. Cheap enough to call after every event.
    void SaveGame() const;
    /// Loads the save and rebuilds the table. What cannot be read keeps its default, with a warning.
    void EndLoadPlayerPref();

    bool savingEnabled = true; ///< While it is off nothing is loaded or saved.
};

} // namespace brinkfall
