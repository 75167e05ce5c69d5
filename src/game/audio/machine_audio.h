#pragma once

#include "engine/audio/mixer.h"
#include "game/audio/sounds.h"

namespace brinkfall {

/// The machine's audio sources, and the settings that switch them on and off.
struct MachineAudio {
    static constexpr float maxSoundOnVolume = 0.7f;

    MachineAudio();

    /// Applies the stored settings. One that is absent counts as off.
    void SetSoundAndMusic();
    /// Stores the sound setting (1 is on) and applies it.
    void SetSonido(int on);
    void SetMusic(int on);
    /// False silences the effects for an ad; true brings them back if their setting is on.
    void SetSonidoFromAds(bool on);
    void SetMusicFromAds(bool on);

    AudioSource soundSystem;
    AudioSource musicSystem;
    /// The claw's effects and its motor.
    AudioSource oneShotSource;
    AudioSource loopSource;

private:
    void setEffectsVolume(float volume);
};

} // namespace brinkfall
