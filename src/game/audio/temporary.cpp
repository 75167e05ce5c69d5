// TEMPORARY
#include "game/audio/sound_player.h"

namespace brinkfall {

// These bodies are empty, so sound and music requests return at once and change nothing.
void SoundPlayer::PlayOneShot(Sound) const {}
void SoundPlayer::SonidoClickBoton() const {}
void SoundPlayer::SonidoDobleReward() const {}
void SoundPlayer::SonidoErrorCompra() const {}
void SoundPlayer::PlayMusic(Music) const {}

} // namespace brinkfall
