#include "game/audio/sound_player.h"

#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"

namespace brinkfall {

void SoundPlayer::PlayOneShot(Sound sound) const {
    machine().soundSystem.playOneShot(sound);
}

void SoundPlayer::SonidoClickBoton() const {
    if (!canvas().noSonarClick)
        PlayOneShot(Sound::Click);
}

void SoundPlayer::SonidoDobleReward() const {
    PlayOneShot(Sound::Reward);
}

void SoundPlayer::SonidoErrorCompra() const {
    PlayOneShot(Sound::Refusal);
}

void SoundPlayer::PlayMusic(Music music) const {
    machine().musicSystem.play(music);
}

} // namespace brinkfall
