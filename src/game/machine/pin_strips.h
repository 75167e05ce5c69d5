#pragma once

#include "game/machine/pin_script.h"
#include "game/machine/table_layout.h"

#include <array>
#include <vector>

namespace brinkfall {

enum class CharmColor;

/// The machine's two pin strips ("franjas") and the pin lighter. A strip whose pins are all lit pays a charm.
struct MachinePinStrips {
    using Pins = std::array<PinScript, table::pinsPerStrip>;

    MachinePinStrips();

    /// Rolls a new colour for strip 1 or 2; after a win, the strip celebrates first.
    void SetFranja(int strip, bool afterWin);
    /// Pays and resets a strip whose pins are all lit.
    void CheckAllPinActive();

    /// The pin lighter, with its toast: the player's next tap on a dark pin lights it.
    void AparecerPinLighter();
    void PinLighterBoost();
    /// Marks the pins that the pin lighter offers.
    void DrawPinCircles();

    Pins& pinsOf(int strip) { return strip == 1 ? franja1Pins : franja2Pins; }
    std::vector<PinScript*>& litPinsOf(int strip) { return strip == 1 ? franja1Encendidos : franja2Encendidos; }
    int& colorIndexOf(int strip) { return strip == 1 ? indexFranja1 : indexFranja2; }
    /// The colour that a strip shows and pays.
    CharmColor colorOf(int strip);

    Pins franja1Pins;
    Pins franja2Pins;
    std::vector<PinScript*> franja1Encendidos; ///< The lit pins, in the order they were lit.
    std::vector<PinScript*> franja2Encendidos;
    int indexFranja1 = -1; ///< 0 to 3; -1 until loaded or rolled.
    int indexFranja2 = -1;
    bool b_enablePinTouch = false; ///< The pin lighter waits for a tap.
    float pinForce = 25;           ///< With which a pin nudges a piece that rests on it.
};

} // namespace brinkfall
