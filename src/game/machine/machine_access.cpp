/*
 * Reads the canvas and the current level from the machine at each call.
 */
#include "game/machine/machine_script.h"

namespace brinkfall {

CanvasController& canvas() {
    return machine().canvas;
}

int levelIndex() {
    return machine().actualLevel.lvl;
}

int levelExperience() {
    return machine().actualLevel.exp;
}

} // namespace brinkfall
