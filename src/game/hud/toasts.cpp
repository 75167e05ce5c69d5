/*
 * Shares three slots among all the messages. A slot counts as taken only while its message's clip
 * plays, so nothing has to hand it back; a message that finds none free tries again later through
 * a delayed job.
 */
#include "game/hud/toasts.h"

#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr std::string_view retryTag = "PoolAnimation";
constexpr float retryDelay = 0.2f;
constexpr float offScreenX = -20000;

bool isFree(const VectorMensaje& slot) {
    return !slot.animacion || !slot.animacion->animation.isPlaying();
}

void playSoundOf(Toast toast) {
    switch (toast) {
    case Toast::Cascade: return _Sound.PlayOneShot(Sound::CascadeToast);
    case Toast::Bouncer: return _Sound.PlayOneShot(Sound::BouncerToast);
    case Toast::Wall: return _Sound.PlayOneShot(Sound::WallsToast);
    default: return;
    }
}

} // namespace

void Toasts::AddPoolAnimacion(Toast toast) {
    // Also clears a slot that still points to an earlier, finished run of this message. Otherwise
    // that slot would look busy again once the message plays in another one.
    CancelarAnimAnterior(toast);
    const auto slot = std::ranges::find_if(slotsMensajes, isFree);
    if (slot == slotsMensajes.end()) {
        // Each waiting message has its own retry every 0.2 s, so they may appear in a different
        // order than they were asked for.
        jobs().after(
            retryDelay, [this, toast] { AddPoolAnimacion(toast); }, retryTag);
        return;
    }
    slot->animacion = messages_[size_t(toast)];
    playSoundOf(toast);
    slot->animacion->position = slot->pos;
    slot->animacion->animation.play();
}

void Toasts::CancelarAnimAnterior(Toast toast) {
    // The messages must have been built by now, because a null entry would match an empty slot.
    for (VectorMensaje& slot : slotsMensajes)
        if (slot.animacion == messages_[size_t(toast)])
            std::exchange(slot.animacion, nullptr)->animation.stop();
}

void Toasts::DetenerPoolAnimation() {
    // Only the parent moves; the clips run on, so the slots still come free.
    padreMensajesPool->position = {offScreenX, 0};
}

void Toasts::HabilitarPoolAnimation() {
    padreMensajesPool->position = {0, 0};
}

} // namespace brinkfall
