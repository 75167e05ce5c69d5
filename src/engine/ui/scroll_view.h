#pragma once

#include "engine/ui/widget.h"

namespace brinkfall {

enum class Axis { Horizontal, Vertical };

/// A window onto longer content, which drags with inertia, springs back from its ends and follows the wheel.
class ScrollView : public Widget {
public:
    ScrollView(Place place, Axis along, float contentLength);

    /// Add the rows here, placed from its top (or its left).
    Widget& content;
    /// How far the content has moved, in pixels from its start. Assign or tween it to scroll.
    float scroll = 0;
    /// Whether the player can scroll it.
    bool enabled = true;
    /// Called in each frame in which `scroll` has changed, whoever changed it.
    Action onScroll;

    void setContentLength(float length);
    /// The most that `scroll` can be.
    float range() const;
    /// `scroll` as a share of its range: 0 at the start, 1 at the end.
    float progress() const;
    /// Jumps there and stands still.
    void setProgress(float share);
    void stopMoving() { speed_ = 0; }
    bool isDragged() const { return dragged_; }
    Axis axis() const { return axis_; }

    // The canvas calls these for the player.
    void drag(Vec2 movement);
    void endDrag() { dragged_ = false; }
    void turnWheel(float notches);

protected:
    void update(float seconds) override;

private:
    int component() const { return axis_ == Axis::Horizontal ? 0 : 1; }
    float overshoot() const;

    Axis axis_;
    float speed_ = 0;
    float lastScroll_ = 0;
    bool dragged_ = false;
};

} // namespace brinkfall
