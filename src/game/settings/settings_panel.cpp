/*
 * Connects the settings panel to the stored preferences and to the parts of the game that they
 * steer. Setup fills in absent values, paints each switch, wires the buttons and applies
 * everything once; after that a press stores the new value, repaints its switch and applies the
 * settings again. The widgets must have been built first, since setup pairs the switches with
 * their rows by index and dereferences the button pointers.
 */
#include "game/settings/settings_panel.h"

#include "engine/core/log.h"
#include "game/ads/consent.h"
#include "game/audio/sound_player.h"
#include "game/kit/buttons.h"
#include "game/kit/tarvo_mono.h"
#include "game/machine/machine_script.h"
#include "game/settings/switches.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "game/tutorial/tutorial.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

bool isOn(std::string_view key) {
    return prefs().getInt(key) == 1;
}

void paintSwitch(const SettingSwitch& shown) {
    shown.image->on = shown.on->active = isOn(shown.key);
    // Exactly one of the two overlapping buttons is active, so a press can only mean a change to
    // the other value.
    shown.off->active = !isOn(shown.key);
}

void applySettings() {
    stage().quality = {.antiAliasing = isOn(keys::smoothGraphicsOn), .shadows = isOn(keys::shadowsOn)};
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
    for (size_t row = 0; row < switchRows.size(); ++row) {
        // The click handlers keep this reference, so the list of switches must not grow or be
        // reordered after wiring.
        const SettingSwitch& shown = switches_.at(row);
        // Reading with the default and writing the result back keeps a stored choice and fills an
        // absent one, so later reads through isOn need no default.
        prefs().setInt(shown.key, prefs().getInt(shown.key, switchRows[row].byDefault));
        paintSwitch(shown);
        // The button named for a state is the one shown in that state, hence pressing "on"
        // switches the setting off.
        wire(*shown.on, [this, &shown] { changeSetting(shown, false); });
        wire(*shown.off, [this, &shown] { changeSetting(shown, true); });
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
        // The restart happens on this click; the panel that follows only tells the player about
        // it.
        Estatica._tutorial->reinicia();
        resetTutorialPanel->active = true;
    });
    wire(*resetGameButton_, [this] { resetGamePanel_->active = true; });

    wire(*consentDialog, [] {
        logDebug("open Consent Dialog");
        machine()._GDPR->mostrarDialog();
    });
    // Hidden buttons get no slot when OpenSettingsPanel lays the panel out, so this flag also
    // decides its height.
    consentDialog->active = Estatica.GDPR_USE;

    Estatica.FACEBOOK_LINK = platform().settings.communityUrl;
    wire(*communityButton_, [this] { BotonFacebookSettingsV7(); });
    communityButton_->active = !Estatica.FACEBOOK_LINK.empty();
}

void CanvasSettings::changeSetting(const SettingSwitch& shown, bool on) {
    prefs().setInt(shown.key, on);
    paintSwitch(shown);
    applySettings();
    // Only switching vibration on gives a sample of it; switching it off stays still.
    if (shown.key == keys::vibrationOn && on)
        platform().device->vibrate();
}

void CanvasSettings::OpenSettingsPanel() {
    if (!Estatica.b_CanClick)
        return;
    _Sound.PlayOneShot(Sound::Click);
    // Which buttons apply is settled after the panel is built, so the layout is redone at each
    // opening, before the panel shows.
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
