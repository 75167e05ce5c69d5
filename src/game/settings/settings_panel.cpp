#include "game/settings/settings_panel.h"

#include "engine/core/log.h"
#include "game/ads/consent.h"
#include "game/audio/sound_player.h"
#include "game/kit/buttons.h"
#include "game/kit/tarvo_mono.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "game/tutorial/tutorial.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

struct StoredSetting {
    Setting setting;
    std::string_view key;
    int byDefault;
};
constexpr std::array<StoredSetting, settingCount> storedSettings{{
    {Setting::Sound, keys::soundOn, 1},
    {Setting::Music, keys::musicOn, 1},
    {Setting::Vibration, keys::vibrationOn, 1},
    {Setting::SmoothGraphics, keys::smoothGraphicsOn, 0},
    {Setting::Shadows, keys::shadowsOn, 1},
}};

std::string_view keyOf(Setting setting) {
    return storedSettings[size_t(setting)].key;
}

bool isOn(Setting setting) {
    return prefs().getInt(keyOf(setting)) == 1;
}

void applySettings() {
    stage().quality = {.antiAliasing = isOn(Setting::SmoothGraphics), .shadows = isOn(Setting::Shadows)};
    machine().SetSoundAndMusic();
}

/// The click comes last, so that it obeys a sound switch that has just been thrown.
void wire(Button& button, Action action) {
    TarvoMono::SetButtonEvent(button, [action = std::move(action)] {
        action();
        _Sound.PlayOneShot(Sound::Click);
    });
}

} // namespace

void CanvasSettings::SetSettingPanel() {
    for (const StoredSetting& stored : storedSettings) {
        const Setting setting = stored.setting;
        prefs().setInt(stored.key, prefs().getInt(stored.key, stored.byDefault));
        paintSwitch(setting);
        wire(*switches_[size_t(setting)].on, [this, setting] { changeSetting(setting, false); });
        wire(*switches_[size_t(setting)].off, [this, setting] { changeSetting(setting, true); });
    }
    applySettings();
    wireSettingsButtons();
}

void CanvasSettings::wireSettingsButtons() {
    wire(*viewHelp, [] {
        logDebug("open inAppBrowser for viewHelp");
        platform().links->openPage(Estatica.helpLink);
    });
    wire(*copyrightInfo, [] {
        logDebug("open inAppBrowser for copyrightInfo");
        platform().links->openPage(Estatica.privacyPolicyLink);
    });
    wire(*resetTutorial, [this] {
        logDebug("open reset Tutorial");
        Estatica._tutorial->reinicia();
        resetTutorialPanel->active = true;
    });
    wire(*resetGameButton_, [this] { resetGamePanel_->active = true; });

    wire(*consentDialog, [] {
        logDebug("open Consent Dialog");
        machine()._GDPR->mostrarDialog();
    });
    consentDialog->active = Estatica.GDPR_USE;

    Estatica.FACEBOOK_LINK = platform().settings.communityUrl;
    wire(*communityButton_, [this] { BotonFacebookSettingsV7(); });
    communityButton_->active = !Estatica.FACEBOOK_LINK.empty();
}

void CanvasSettings::changeSetting(Setting setting, bool on) {
    prefs().setInt(keyOf(setting), on);
    paintSwitch(setting);
    applySettings();
    if (setting == Setting::Vibration && on)
        platform().device->vibrate();
}

void CanvasSettings::paintSwitch(Setting setting) {
    const SettingSwitch& shown = switches_[size_t(setting)];
    shown.image->on = shown.on->active = isOn(setting);
    shown.off->active = !isOn(setting);
}

void CanvasSettings::OpenSettingsPanel() {
    if (!Estatica.b_CanClick)
        return;
    _Sound.PlayOneShot(Sound::Click);
    layOutSettingsButtons();
    settingsPanel->active = true;
    machine().PauseGame();
}

void CanvasSettings::CloseSettingsPanel() {
    settingsPanel->active = false;
    machine().ResumeGame();
}

void CanvasSettings::BotonFacebookSettingsV7() {
    platform().links->open(Estatica.FACEBOOK_LINK);
}

} // namespace brinkfall
