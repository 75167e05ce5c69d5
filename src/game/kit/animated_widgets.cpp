/*
 * Moves widgets frame by frame or by tween: a swell with a bounce, a steady turn and a scrolling
 * texture.
 */
#include "game/kit/animated_widgets.h"

#include "game/state/services.h"

namespace brinkfall {

void AgrandaAnim::iniciar(Action callBack) {
    constexpr float grown = 2.1f;
    constexpr float settlingFactor = 2.35f;
    // Settling is started by the end of the growth, so the two never pull at `scale` together.
    // With `duracion` 1 the callback comes after 3.35 seconds.
    const auto settle = [this, callBack = std::move(callBack)] {
        tweens().to(scale, 1, duracion * settlingFactor, {.ease = Ease::OutBounce, .onComplete = callBack});
    };
    tweens().to(scale, grown, duracion, {.ease = Ease::Linear, .onComplete = settle});
}

void RotaImageUI::update(float seconds) {
    constexpr float nominalFrame = 0.02f;
    rotation -= speed * (noAfectoDeTimeScale && seconds != 1 ? nominalFrame : seconds);
}

void animaUVs::play() {
    index = uvDesde;
    showOffset(index);
    // update() clears this at the end of a run, so it must be set again here.
    autoStart = true;
    active = active || prenderAlEmpezar;
}

void animaUVs::update(float seconds) {
    if (!std::exchange(started_, true) && fixUvs) {
        index = uvDesde;
        showOffset(index);
    }
    if (!funcionar || !autoStart)
        return;
    if (loop || (uvHasta > 0 && index <= uvHasta) || (uvHasta < 0 && index >= uvHasta)) {
        showOffset(index);
        index += seconds * speed;
        return;
    }
    showOffset(uvHasta);
    autoStart = false;
    active = !desactivarAlTerminar;
}

} // namespace brinkfall
