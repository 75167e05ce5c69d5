#pragma once

#include "game/kit/widgets_fwd.h"

#include <string_view>
#include <vector>

namespace brinkfall {

class Toggle;

/// Two unseen buttons on one picture of a switch. Only the button of the present value is there to be pressed.
struct SettingSwitch {
    std::string_view key; ///< Where it is kept.
    Toggle* image = nullptr;
    Button* on = nullptr;
    Button* off = nullptr;
};

/// The settings panel.
struct CanvasSettings {
    void buildSettings();
    /// Applies the stored settings, storing the default of each that is absent, and wires the panel.
    void SetSettingPanel();
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    /// Opens the game's page on the social network.
    void BotonFacebookSettingsV7();

    Widget* settingsPanel = nullptr;
    Button* viewHelp = nullptr;
    Button* copyrightInfo = nullptr; ///< The privacy policy.
    Button* resetTutorial = nullptr;
    Button* consentDialog = nullptr;
    Widget* resetTutorialPanel = nullptr;

private:
    void changeSetting(const SettingSwitch& shown, bool on);
    void wireSettingsButtons();
    void buildResetTutorialPanel();
    void buildResetGamePanel();
    /// Closes the gaps that hidden buttons leave, and fits the panel around the rest.
    void layOutSettingsButtons();

    std::vector<SettingSwitch> switches_; ///< In the order of `switchRows`.
    Widget* settingsCard_ = nullptr;
    Button* communityButton_ = nullptr;
    Button* resetGameButton_ = nullptr;
    Widget* resetGamePanel_ = nullptr;
};

} // namespace brinkfall
