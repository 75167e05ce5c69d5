#include "game/machine/machine_script.h"

namespace brinkfall {

CanvasController& canvas() {
    return machine().canvas;
}

int levelIndex() {
    return machine().actualLevel.lvl;
}

} // namespace brinkfall
