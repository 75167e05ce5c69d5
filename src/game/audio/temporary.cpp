// TEMPORARY
#include "game/audio/machine_audio.h"
#include "game/audio/sound_player.h"
#include "game/state/services.h"

namespace brinkfall {

MachineAudio::MachineAudio()
    : soundSystem(*services.mixer), musicSystem(*services.mixer), oneShotSource(*services.mixer),
      loopSource(*services.mixer) {}
void MachineAudio::SetSoundAndMusic() {}
void MachineAudio::SetSonido(int) {}
void MachineAudio::SetMusic(int) {}
void MachineAudio::SetSonidoFromAds(bool) {}
void MachineAudio::SetMusicFromAds(bool) {}

void SoundPlayer::PlayOneShot(Sound) const {}
void SoundPlayer::SonidoClickBoton() const {}
void SoundPlayer::SonidoDobleReward() const {}
void SoundPlayer::SonidoErrorCompra() const {}
void SoundPlayer::PlayMusic(Music) const {}

} // namespace brinkfall
