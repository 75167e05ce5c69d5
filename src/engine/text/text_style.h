#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string_view>

namespace brinkfall {

struct TextStyle {
    std::string_view font; ///< A file among the assets' fonts.
    float size = 36;       ///< In canvas pixels.
    Color color = white;
    std::optional<Color> footColor; ///< Shades each line from `color` at the top to this.
    Color outlineColor{0};
    float outline = 0;  ///< Its width as a share of the size, up to 0.15.
    float drop = 0;     ///< How far the outline reaches further down, as a share of the size.
    float tracking = 0; ///< Extra space between letters, as a share of the size.
    float lineHeight = 1.2f;
    /// Wraps each paragraph into lines of even length, rather than filling every line but its last.
    bool balanced = false;

    constexpr TextStyle sized(float newSize) const {
        TextStyle style = *this;
        style.size = newSize;
        return style;
    }

    constexpr TextStyle colored(Color newColor) const {
        TextStyle style = *this;
        style.color = newColor;
        return style;
    }
};

} // namespace brinkfall
