#pragma once

namespace brinkfall {

/// Shortcuts for development.
struct MachineDebugControls {
    /// Acts on this frame's keys, while `Estatica._DEBUG` is on.
    void readDebugKeys();

    // "Falsear" is to fake.
    void FalsearNivelCharms();   ///< 19 of every charm.
    void FalsearNivelCharms10(); ///< 100 of every charm.
    void FalsearNivel40();       ///< Level index 40.
    void FalsearNivel43();       ///< Level index 43.
    /// Opens the claw.
    void SendTestNotification();
};

} // namespace brinkfall
