#pragma once

#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

namespace brinkfall {

struct TextLine {
    std::vector<const Glyph*> glyphs;
    float width = 0; ///< In ems.
};

struct TextLayout {
    std::vector<TextLine> lines;
    float size; ///< The style's, or less where the text had to shrink.
};

/// Breaks UTF-8 text into lines at the largest size, up to the style's, at which it fits the box.
TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

} // namespace brinkfall
