#pragma once

#include <string_view>

namespace brinkfall {

/// Names a picture among the assets. The build declares one for each drawing; an empty one draws as plain colour.
struct Picture {
    std::string_view name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Picture&) const = default;
};

/// A picture of the interface, and the largest that it is drawn, in the canvas's units: a level of it larger than that
/// is never shown.
struct PictureUse {
    Picture picture;
    float width = 0;
    float height = 0;

    bool operator==(const PictureUse&) const = default;
};

/// How far in from each edge, as a frame's inner edge lies.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Margins operator*(float factor) const { return {left * factor, top * factor, right * factor, bottom * factor}; }
    bool operator==(const Margins&) const = default;
};

} // namespace brinkfall
