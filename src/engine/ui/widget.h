#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"

namespace brinkfall {

class Painter;

/// A 2D transform: scale, turn and shift.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const;
    Affine inverse() const;
};

/// A rectangle of the interface. By itself it draws nothing and groups its children, later ones on top.
/// Its own coordinates have their origin at its centre.
class Widget : public TreeObject<Widget>, public Place {
public:
    explicit Widget(Place place = {}) : Place(place) {}

    // Clips and tweens move these, which leaves the layout alone.
    Vec2 offset{0};
    float scale = 1;
    Vec2 stretch{1};    ///< A further scale along each axis.
    float rotation = 0; ///< Degrees, clockwise.
    float alpha = 1;    ///< Fades the children too.

    /// The point that stays put in scaling and turning, as a share of the widget from its top left.
    Vec2 pivot{0.5f};
    /// Drains the colour from the widget and its children: how locked and disabled things look.
    bool greyed = false;
    /// Keeps the pointer from everything behind it.
    bool blocksPointer = false;
    /// Children neither show nor take the pointer outside this widget's upright bounds.
    bool masksChildren = false;

    /// Width and height as laid out.
    Vec2 extent() const;
    Vec2 toCanvas(Vec2 point = Vec2(0)) const { return canvasTransform() * point; }
    Vec2 fromCanvas(Vec2 point) const { return canvasTransform().inverse() * point; }
    /// Puts it over its siblings.
    void bringToFront();

    /// Draws the widget and its children.
    void paint(Painter& painter, Vec2 parentExtent) const;
    /// The topmost widget that takes or blocks the pointer at a point in the parent's coordinates.
    Widget* hitTest(Vec2 point, Vec2 parentExtent);

protected:
    virtual void draw(Painter& /*painter*/, Vec2 /*extent*/) const {}
    virtual bool catches(Vec2 point, Vec2 extent) const;
    virtual bool looksGrey() const { return greyed; }
    /// A last touch to how the widget is drawn, which the pointer knows nothing of.
    virtual Affine flourish() const { return {}; }

private:
    Vec2 extentIn(Vec2 parentExtent) const { return parentExtent * (anchorMax - anchorMin) + size; }
    Affine transformIn(Vec2 parentExtent) const;
    Affine canvasTransform() const;
};

} // namespace brinkfall
