#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

struct CanvasSettings {
    void buildSettings();
    /// Applies the stored settings, storing the default of each that is absent.
    void SetSettingPanel();
    void OpenSettings();

    Widget* settingsPanel = nullptr;
    Button* consentDialog = nullptr;
};

} // namespace brinkfall
