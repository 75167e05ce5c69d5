/*
 * Turns drags and wheel notches into a position along one axis, and shows it by shifting the
 * content the opposite way. Input arrives between frames: a drag moves `scroll` at once, while the
 * wheel only adds speed. Each update then measures or applies speed, pulls any overshoot back and
 * reports a changed position.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {
namespace {

constexpr float friction = 2.6f;       // of the speed, a second
constexpr float springBack = 14;       // of the overshoot, a second
constexpr float speedPerNotch = 560;   // pixels a second
constexpr float slowestSpeed = 8;      // pixels a second
constexpr float giveBeyondEnd = 0.35f; // of a drag

} // namespace

ScrollView::ScrollView(Place place, Axis along, float contentLength) : Widget(place), content(add()), axis_(along) {
    blocksPointer = true;
    masksChildren = true;
    // Both anchors now sit at the start of this axis, so the content's length is its `size` alone,
    // whatever the view measures.
    content.anchorMax[component()] = 0;
    setContentLength(contentLength);
}

void ScrollView::setContentLength(float length) {
    content.size[component()] = length;
    content.position[component()] = length / 2;
}

float ScrollView::range() const {
    // Content of 1000 in a view of 400 can scroll 600; content shorter than the view gives 0.
    return std::max(0.f, content.size[component()] - extent()[component()]);
}

float ScrollView::progress() const {
    return range() > 0 ? scroll / range() : 0;
}

void ScrollView::setProgress(float share) {
    scroll = std::clamp(share, 0.f, 1.f) * range();
    content.offset[component()] = -scroll;
    stopMoving();
}

void ScrollView::drag(Vec2 movement) {
    dragged_ = true;
    scroll -= movement[component()] * (overshoot() == 0 ? 1 : giveBeyondEnd);
}

void ScrollView::turnWheel(float notches) {
    speed_ -= notches * speedPerNotch;
}

void ScrollView::update(float seconds) {
    if (dragged_ && seconds > 0) {
        // Smooths the hand's speed over frames, so that a release carries on from it.
        speed_ = glm::mix(speed_, (scroll - lastScroll_) / seconds, 0.4f);
    } else {
        const float beyond = overshoot();
        speed_ *= std::exp(-(beyond == 0 ? friction : 10 * friction) * seconds);
        if (std::abs(speed_) < slowestSpeed || !enabled)
            speed_ = 0;
        // Under half a pixel the overshoot goes in one step, since the exponential alone would
        // never quite end it.
        scroll +=
            speed_ * seconds - (std::abs(beyond) < 0.5f ? beyond : beyond * (1 - std::exp(-springBack * seconds)));
    }
    content.offset[component()] = -scroll;
    if (std::exchange(lastScroll_, scroll) != scroll && onScroll)
        onScroll();
}

float ScrollView::overshoot() const {
    return scroll - std::clamp(scroll, 0.f, range());
}

} // namespace brinkfall
