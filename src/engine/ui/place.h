#pragma once

#include "engine/core/math.h"

namespace brinkfall {

/// Where a widget sits in its parent, in canvas pixels with y down.
///
/// The anchors are shares of the parent from its top left. They span a rectangle, or a single point; the widget is
/// `size` larger than that, and its centre is `position` away from that rectangle's centre.
struct Place {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 position{0};
    Vec2 size{0};

    // A fixed size, with the widget's centre at (x, y) from the named point of the parent. Down and right are always
    // positive, so bottom(0, -100, ...) is 100 above the parent's foot.
    static Place centre(float x, float y, float w, float h) { return pinned({0.5f, 0.5f}, x, y, w, h); }
    static Place top(float x, float y, float w, float h) { return pinned({0.5f, 0}, x, y, w, h); }
    static Place bottom(float x, float y, float w, float h) { return pinned({0.5f, 1}, x, y, w, h); }
    static Place left(float x, float y, float w, float h) { return pinned({0, 0.5f}, x, y, w, h); }
    static Place right(float x, float y, float w, float h) { return pinned({1, 0.5f}, x, y, w, h); }
    static Place topLeft(float x, float y, float w, float h) { return pinned({0, 0}, x, y, w, h); }
    static Place topRight(float x, float y, float w, float h) { return pinned({1, 0}, x, y, w, h); }
    static Place bottomLeft(float x, float y, float w, float h) { return pinned({0, 1}, x, y, w, h); }
    static Place bottomRight(float x, float y, float w, float h) { return pinned({1, 1}, x, y, w, h); }
    static Place pinned(Vec2 anchor, float x, float y, float w, float h) { return {anchor, anchor, {x, y}, {w, h}}; }

    /// The whole parent, less a margin.
    static Place fill(float margin = 0) { return fill(margin, margin, margin, margin); }
    static Place fill(float left, float top, float right, float bottom) {
        return {{0, 0}, {1, 1}, {(left - right) / 2, (top - bottom) / 2}, {-left - right, -top - bottom}};
    }

    // As wide as the parent, with the centre at y from its top or its foot.
    static Place topStrip(float y, float height) { return {{0, 0}, {1, 0}, {0, y}, {0, height}}; }
    static Place bottomStrip(float y, float height) { return {{0, 1}, {1, 1}, {0, y}, {0, height}}; }
    /// A fixed width in the middle, as tall as the parent less two margins.
    static Place column(float width, float top, float bottom) {
        return {{0.5f, 0}, {0.5f, 1}, {0, (top - bottom) / 2}, {width, -top - bottom}};
    }
};

} // namespace brinkfall
