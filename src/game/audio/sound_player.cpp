/*
 * Forwards every sound and piece of music to the sources of the MachineAudio that
 * `Estatica._audio` points to, so that object must be built before the first call and outlive the
 * last.
 */
#include "game/audio/sound_player.h"

#include "game/audio/machine_audio.h"
#include "game/state/estatica.h"

namespace brinkfall {

void SoundPlayer::PlayOneShot(Sound sound) const {
    Estatica._audio->soundSystem.playOneShot(sound);
}

void SoundPlayer::SonidoClickBoton() const {
    if (!Estatica.noSonarClick)
        PlayOneShot(Sound::Click);
}

void SoundPlayer::SonidoDobleReward() const {
    PlayOneShot(Sound::Reward);
}

void SoundPlayer::SonidoErrorCompra() const {
    PlayOneShot(Sound::Refusal);
}

void SoundPlayer::PlayMusic(Music music) const {
    Estatica._audio->musicSystem.play(music);
}

} // namespace brinkfall
