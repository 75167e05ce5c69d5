/*
 * Turns what is noticed of a body, in or out, into calls for entering, staying and leaving.
 */
#include "engine/physics/zone.h"

namespace brinkfall {

void Zone::notice(Body& body, size_t bodyIndex, bool isInside) {
    if (bodyIndex >= holds_.size())
        holds_.resize(bodyIndex + 1);
    // Stored before the handlers run, so that they meet the new state.
    const bool wasInside = std::exchange(holds_[bodyIndex], isInside);
    if (isInside && !wasInside && onEnter)
        onEnter(body);
    if (isInside && body.enabled() && onStay)
        onStay(body);
    if (!isInside && wasInside && onLeave)
        onLeave(body);
}

} // namespace brinkfall
