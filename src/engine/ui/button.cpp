/*
 * Runs a button's listeners and eases `depth_` between 0 at rest and 1 when sunk, from which
 * `flourish` shrinks and lowers the look.
 */
#include "engine/ui/button.h"

#include <algorithm>

namespace brinkfall {

void Button::click() {
    for (const Action& listener : std::vector(listeners))
        listener();
}

void Button::update(float seconds) {
    const float goal = held && sinks ? 1 : 0;
    // A full sink takes 0.04 seconds and a full rise 0.1.
    depth_ += std::clamp(goal - depth_, -seconds * 10, seconds * 25);
}

bool Button::catches(Vec2 point, Vec2 extent) const {
    return Rect::around({0, 0}, glm::max(extent, leastReach)).contains(point);
}

Affine Button::flourish() const {
    const float shrunk = 1 - 0.05f * depth_;
    return {{shrunk, 0}, {0, shrunk}, {0, 6 * depth_}};
}

} // namespace brinkfall
