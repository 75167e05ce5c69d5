#pragma once

#include "game/audio/sounds.h"

namespace brinkfall {

/// Plays on the machine's two audio sources.
struct SoundPlayer {
    void PlayOneShot(Sound sound) const;
    /// The button click, unless the main canvas has clicks muted.
    void SonidoClickBoton() const;
    /// The reward jingle.
    void SonidoDobleReward() const;
    /// The refusal of a purchase.
    void SonidoErrorCompra() const;
    /// Loops `music` from its start.
    void PlayMusic(Music music) const;
};
inline constexpr SoundPlayer _Sound;

} // namespace brinkfall
