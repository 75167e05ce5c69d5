/*
 * Runs one object's frame: clips, then onFrame, then update(). Any of these may clear `active`, so
 * it is read last.
 */
#include "engine/scene/scene_object.h"

namespace brinkfall {

bool SceneObject::advanceSelf(float seconds) {
    if (!std::exchange(inView_, true))
        animation.cameIntoView();
    animation.advance(seconds);
    if (onFrame)
        onFrame(seconds);
    update(seconds);
    return active;
}

} // namespace brinkfall
