#include "engine/ui/canvas.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr Vec2 largestSize{1440, 2880};
/// A press that moves further than this in a list is a drag, not a tap.
constexpr float dragThreshold = 22;

} // namespace

void Canvas::fitWindow(Vec2 windowSize) {
    const Vec2 ratios = glm::max(windowSize, 1.f) / designSize;
    const Vec2 whole = designSize * ratios / std::min(ratios.x, ratios.y);
    size = glm::min(whole, largestSize);
    windowArea_ = Rect::around(Vec2(0.5f), size / whole);
}

Vec2 Canvas::fromWindow(Vec2 share) const {
    return (share - 0.5f) / windowArea_.size() * size;
}

Vec2 Canvas::toWindow(Vec2 point) const {
    return point / size * windowArea_.size() + 0.5f;
}

Widget* Canvas::widgetAt(Vec2 point) {
    // The margins of a wide window belong to nobody, and must not let a press through to the scene.
    return Rect::around({0, 0}, size).contains(point) ? hitTest(point, {0, 0}) : this;
}

Button* Canvas::buttonAt(Vec2 point) {
    auto* button = dynamic_cast<Button*>(widgetAt(point));
    return button && button->live() ? button : nullptr;
}

void Canvas::press(Vec2 point) {
    cancel();
    dragPoint_ = point;
    heldButton_ = buttonAt(point);
    heldView_ = scrollViewAt(point);
    if (heldButton_)
        heldButton_->held = true;
    if (heldView_)
        heldView_->stopMoving();
}

void Canvas::move(Vec2 point) {
    if (heldView_ && heldView_->enabled &&
        (heldView_->isDragged() || glm::distance(point, dragPoint_) > dragThreshold)) {
        if (heldButton_)
            std::exchange(heldButton_, nullptr)->held = false;
        heldView_->drag(point - std::exchange(dragPoint_, point));
    }
    if (heldButton_)
        heldButton_->held = buttonAt(point) == heldButton_;
}

void Canvas::release(Vec2 point) {
    Button* pressed = heldButton_;
    cancel();
    // A button that slid away under a still pointer is clicked all the same, unless something has covered it.
    if (pressed && (buttonAt(point) == pressed || (point == dragPoint_ && buttonAt(pressed->toCanvas()) == pressed)))
        pressed->click();
}

void Canvas::cancel() {
    if (heldButton_)
        std::exchange(heldButton_, nullptr)->held = false;
    if (heldView_)
        std::exchange(heldView_, nullptr)->endDrag();
}

void Canvas::turnWheel(Vec2 point, float notches) {
    if (ScrollView* view = scrollViewAt(point))
        view->turnWheel(notches);
}

ScrollView* Canvas::scrollViewAt(Vec2 point) {
    for (Widget* widget = widgetAt(point); widget; widget = widget->parent())
        if (auto* view = dynamic_cast<ScrollView*>(widget); view && view->enabled)
            return view;
    return nullptr;
}

} // namespace brinkfall
