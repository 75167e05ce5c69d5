#pragma once

#include "game/state/panel_flows.h"

namespace brinkfall {

/// What a step does, and how many seconds the next one waits.
struct StepAction {
    Paneles step;
    void (*run)() = nullptr;
    float delay = 0;
};

/// For the first step of a flow...
StepAction closeActionOf(Paneles step);
/// ...and for any later one. A step may have nothing to run in either place.
StepAction openActionOf(Paneles step);

} // namespace brinkfall
