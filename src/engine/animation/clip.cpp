/*
 * Collects a clip's tracks and timed actions through chained calls, and runs them for a given
 * moment or stretch of time.
 */
#include "engine/animation/clip.h"

namespace brinkfall {

Clip& Clip::looping() {
    loops_ = true;
    return *this;
}

Clip& Clip::drive(std::function<void(float)> apply) {
    tracks_.push_back(std::move(apply));
    return *this;
}

Clip& Clip::at(float time, Action action) {
    events_.push_back({time, std::move(action)});
    return *this;
}

void Clip::show(float time) const {
    for (const auto& track : tracks_)
        track(time);
}

// Leaving out `from` keeps an action on the border of two frames from running twice.
void Clip::pass(float from, float to) const {
    for (const Event& event : events_)
        if (event.time > from && event.time <= to)
            event.action();
}

} // namespace brinkfall
