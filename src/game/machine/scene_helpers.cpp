/*
 * Plays a sound when a piece of the chosen kind hits, and turns decorations at a steady speed
 * whatever the frame rate.
 */
#include "game/machine/scene_helpers.h"

#include "game/audio/sound_player.h"
#include "game/machine/coin_script.h"

namespace brinkfall {

void CollisionSoundScript::operator()(const CoinScript& piece) const {
    if (piece.kind == tagTarget)
        _Sound.PlayOneShot(soundClip);
}

void RotaObjeto::update(float seconds) {
    // Each switch counts as 1 or 0, and the remainder keeps the angles from growing until they
    // lose precision.
    degrees_ = glm::mod(degrees_ + Vec3(enX, enY, enZ) * (speed * seconds), 360.f);
    rotation = Quat(glm::radians(degrees_));
}

} // namespace brinkfall
