/*
 * Places widgets within their parents, paints them and finds the one under the pointer. Painting
 * goes down the tree from parent to child, with transform, fade, greyness and mask handed on in
 * the painter's state. Hit testing takes the same path but carries the point into each widget's
 * own coordinates, and asks the children from last to first because later ones are painted on top.
 */
#include "engine/ui/widget.h"

#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {

Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
}

Affine Affine::inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    Affine result{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // The result's origin is still zero here, so this applies only the turn and scale to the
    // shift.
    result.origin = -(result * origin);
    return result;
}

Vec2 Widget::extent() const {
    return extentIn(parent_ ? parent_->extent() : Vec2(0));
}

void Widget::bringToFront() {
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Widget>::get);
    std::rotate(self, self + 1, siblings.end());
}

void Widget::paint(Painter& painter, Vec2 parentExtent) const {
    if (!active || alpha <= 0 || scale == 0)
        return;
    // Restored at the end, so that nothing set here reaches the siblings.
    const Painter::State outer = painter.state;
    const Vec2 ownExtent = extentIn(parentExtent);
    painter.state.transform = outer.transform * transformIn(parentExtent) * flourish();
    painter.state.alpha *= std::min(alpha, 1.f);
    painter.state.grey = outer.grey || looksGrey();
    draw(painter, ownExtent);
    // Comes after the widget's own drawing, which may therefore reach beyond the bounds that its
    // children are held to.
    if (masksChildren)
        painter.mask(Rect::around({0, 0}, ownExtent));
    for (const auto& child : children_)
        child->paint(painter, ownExtent);
    painter.state = outer;
}

Widget* Widget::hitTest(Vec2 point, Vec2 parentExtent) {
    // A scale of zero on either axis has no inverse, so it must be turned away before the point is
    // converted.
    if (!active || scale * stretch.x * stretch.y == 0)
        return nullptr;
    const Vec2 ownExtent = extentIn(parentExtent);
    const Vec2 local = transformIn(parentExtent).inverse() * point;
    if (!masksChildren || Rect::around({0, 0}, ownExtent).contains(local))
        for (auto child = children_.rbegin(); child != children_.rend(); ++child)
            if (Widget* hit = (*child)->hitTest(local, ownExtent))
                return hit;
    return catches(local, ownExtent) ? this : nullptr;
}

bool Widget::catches(Vec2 point, Vec2 extent) const {
    return blocksPointer && Rect::around({0, 0}, extent).contains(point);
}

Affine Widget::transformIn(Vec2 parentExtent) const {
    const float angle = glm::radians(rotation);
    const Vec2 turned = rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    Affine transform{turned * scale * stretch.x, Vec2(-turned.y, turned.x) * scale * stretch.y};
    const Vec2 centre = parentExtent * ((anchorMin + anchorMax) / 2.f - 0.5f) + position + offset;
    const Vec2 fixedPoint = (pivot - 0.5f) * extentIn(parentExtent);
    // Sets the shift so that the pivot lands where it would without scaling or turning. With a
    // width of 100, a pivot at the left edge and a scale of 2, the fixed point is -50 and the
    // origin moves 50 right, so the left edge stays at centre - 50.
    transform.origin = centre + fixedPoint - transform * fixedPoint;
    return transform;
}

Affine Widget::canvasTransform() const {
    return parent_ ? parent_->canvasTransform() * transformIn(parent_->extent()) : transformIn({0, 0});
}

} // namespace brinkfall
