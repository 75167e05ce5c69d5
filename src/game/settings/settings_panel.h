#pragma once

#include "game/kit/widgets_fwd.h"

#include <array>

namespace brinkfall {

class Toggle;

enum class Setting { Sound, Music, Vibration, SmoothGraphics, Shadows };
inline constexpr std::size_t settingCount = 5;

/// Two unseen buttons over one picture of a switch. Only the button of the present value is there to be pressed.
struct SettingSwitch {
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
    void changeSetting(Setting setting, bool on);
    void paintSwitch(Setting setting);
    void wireSettingsButtons();
    void buildResetTutorialPanel();
    void buildResetGamePanel();
    /// Closes the gaps that hidden buttons leave, and fits the panel around the rest.
    void layOutSettingsButtons();

    std::array<SettingSwitch, settingCount> switches_;
    Widget* settingsCard_ = nullptr;
    Button* communityButton_ = nullptr;
    Button* resetGameButton_ = nullptr;
    Widget* resetGamePanel_ = nullptr;
};

} // namespace brinkfall
