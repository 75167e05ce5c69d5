#pragma once

#include "engine/ui/widget.h"

namespace brinkfall {

class Button;
class ScrollView;

/// The root of the interface, with its origin in the middle of the screen. It always holds the design frame, and grows
/// taller or wider with the window, from 9:24 up to 3:4; beyond that it stands in the window's middle.
class Canvas : public Widget {
public:
    static constexpr Vec2 designSize{1080, 1920};

    Canvas() : Widget(Place::centre(0, 0, designSize.x, designSize.y)) {}

    void fitWindow(Vec2 windowSize);
    /// The part of the window that the canvas covers, from 0 to 1.
    Rect windowArea() const { return windowArea_; }
    Vec2 fromWindow(Vec2 share) const;
    Vec2 toWindow(Vec2 point) const;

    /// What a press here would land on, if anything.
    Widget* widgetAt(Vec2 point);
    /// The live button that a tap here would click, if any.
    Button* buttonAt(Vec2 point);

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    /// Lets go without a click.
    void cancel();
    void turnWheel(Vec2 point, float notches);

private:
    ScrollView* scrollViewAt(Vec2 point);

    Rect windowArea_{{0, 0}, {1, 1}};
    Button* heldButton_ = nullptr;
    ScrollView* heldView_ = nullptr;
    Vec2 dragPoint_{0};
};

} // namespace brinkfall
