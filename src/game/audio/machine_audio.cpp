/*
 * Turns the two stored switches into volumes: the music source follows one, the three effect
 * sources follow the other. Nothing is stopped here; a silenced source just plays at volume 0. An
 * ad's mute is not stored, so applying the settings during an ad lifts it for whatever is switched
 * on.
 */
#include "game/audio/machine_audio.h"

#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

bool isOn(std::string_view key) {
    // Only exactly 1 counts as on.
    return prefs().getInt(key) == 1;
}

float volumeBySetting(std::string_view key) {
    return isOn(key) ? MachineAudio::maxSoundOnVolume : 0;
}

} // namespace

// `services.mixer` is dereferenced here, so it must be set before this object is built.
MachineAudio::MachineAudio()
    : soundSystem(*services.mixer), musicSystem(*services.mixer), oneShotSource(*services.mixer),
      loopSource(*services.mixer) {
    Estatica._audio = this;
    // The loading music starts before the settings are applied.
    setEffectsVolume(maxSoundOnVolume);
    musicSystem.setVolume(maxSoundOnVolume);
}

void MachineAudio::SetSoundAndMusic() {
    setEffectsVolume(volumeBySetting(keys::soundOn));
    musicSystem.setVolume(volumeBySetting(keys::musicOn));
}

void MachineAudio::SetSonido(int on) {
    prefs().setInt(keys::soundOn, on);
    SetSoundAndMusic();
}

void MachineAudio::SetMusic(int on) {
    prefs().setInt(keys::musicOn, on);
    SetSoundAndMusic();
}

void MachineAudio::SetSonidoFromAds(bool on) {
    // With the setting off, true changes nothing, so an ad's end cannot switch the effects on.
    if (!on)
        setEffectsVolume(0);
    else if (isOn(keys::soundOn))
        setEffectsVolume(maxSoundOnVolume);
}

void MachineAudio::SetMusicFromAds(bool on) {
    if (!on)
        musicSystem.setVolume(0);
    else if (isOn(keys::musicOn))
        musicSystem.setVolume(maxSoundOnVolume);
}

void MachineAudio::setEffectsVolume(float volume) {
    for (AudioSource* source : {&soundSystem, &oneShotSource, &loopSource})
        source->setVolume(volume);
}

} // namespace brinkfall
