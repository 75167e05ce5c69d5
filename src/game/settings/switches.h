#pragma once

#include "art/icons.h"
#include "game/state/stored_keys.h"

#include <array>

namespace brinkfall {

/// A switch of the settings panel: where it is kept and how it looks.
struct SwitchRow {
    std::string_view key; ///< Holds 1 or 0.
    bool byDefault;
    const char* name; ///< Its buttons are "<name>On" and "<name>Off".
    const char* title;
    const char* hint;
    Picture icon;
};

/// In the order shown.
inline constexpr std::array switchRows{
    SwitchRow{keys::soundOn, true, "sound", "Sound", "Clinks, bells and cheers", art::icons::sound},
    SwitchRow{keys::musicOn, true, "music", "Music", "The tunes of the pier", art::icons::music},
    SwitchRow{keys::vibrationOn, true, "vibration", "Vibration", "Rumble when the table shakes", art::icons::vibration},
    SwitchRow{keys::smoothGraphicsOn, false, "smoothGraphics", "Smooth graphics", "Softer edges, more power used",
              art::icons::graphics},
    SwitchRow{keys::shadowsOn, true, "shadows", "Shadows", "Cast by all that is on the table", art::icons::shadows},
};

} // namespace brinkfall
