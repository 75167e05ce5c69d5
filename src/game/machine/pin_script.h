#pragma once

#include "engine/core/math.h"

#include <string>

namespace brinkfall {

/// A pin of the back board. Three knocks light it; left alone, it goes dark again.
struct PinScript {
    /// A piece has struck the pin.
    void knock();
    /// Lights the pin as a third knock would.
    void ActivatePinWithBoost();
    /// Darkens the pin at once.
    void CleanLed();
    /// Starts the time after which the pin goes dark, or starts it again.
    void PinOffTimer();
    /// Shows the pin's phase in its strip's present colour, fading to that colour over `glide` seconds.
    void reapplyColor(float glide = 0);
    Vec3 position() const;

    int numeroFranja = 1; ///< Its strip: 1 or 2.
    int index = 0;        ///< Its place in the strip.
    bool ledOn = false;
    int ledTouchFase = 0;           ///< Knocks counted, up to 3.
    bool b_EfectoRandomPin = false; ///< Its strip's colour roulette runs.

private:
    void advanceTo(int phase);
    void showPhase(float glide = 0);
    std::string timerTag() const;
};

} // namespace brinkfall
