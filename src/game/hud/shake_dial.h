#pragma once

#include "game/kit/widgets_fwd.h"

#include <array>

namespace brinkfall {

/// The face of the shake button, which shows the charge.
struct ShakeDial {
    Image* shakeBar = nullptr;                ///< The ring that fills.
    Image* shakeBarPanelImage = nullptr;      ///< The dial.
    Widget* shakeChargingMark = nullptr;      ///< Shown until the bar is full.
    std::array<Widget*, 2> shakeStageMarks{}; ///< For strengths 1 and 2.
    Widget* shakeNeedle = nullptr;            ///< Its `rotation` runs from -45, empty, to 45, full.
    Widget* shakeFull = nullptr;              ///< Bursts in with its default clip when the bar fills...
    Widget* shakeFull_loop = nullptr;         ///< ...and this one's beckons from then on.

    void buildShakeDial(Widget& button);
};

} // namespace brinkfall
