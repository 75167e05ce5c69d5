/*
 * Text is decoded once, then wrapped at one size after another until its lines fit the box or the
 * size falls below a floor. Glyphs and widths are measured in ems, so a smaller size changes only
 * how many ems the box holds. Each newline starts a paragraph that is filled on its own, after a
 * search for an even width if the style is balanced.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace brinkfall {
namespace {

constexpr float shrinkStep = 0.96f;
constexpr float smallestSize = 8;

// A lead byte gives its low bits, and each continuation byte shifts in six more: 0xC3 0xA9 gives
// 3, then 3 << 6 | 0x29, which is 0xE9.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        else
            characters.push_back(byte & (0x7F >> leadingOnes));
    }
    return characters;
}

std::vector<TextLine> fill(Fonts& fonts, std::u32string_view text, const TextStyle& style, float width) {
    const auto advance = [&](char32_t character) {
        return fonts.glyph(style.font, character).advance + style.tracking;
    };
    const auto widthOfWordAt = [&](size_t start) {
        float sum = 0;
        for (size_t i = start; i < text.size() && text[i] != ' '; ++i)
            sum += advance(text[i]);
        return sum;
    };

    std::vector<TextLine> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        TextLine& line = lines.back();
        // The space where a line breaks is dropped. A word is never split, so one wider than
        // `width` overflows its line, and that is what makes `layOutText` try a smaller size.
        if (text[i] == ' ' && line.width + advance(' ') + widthOfWordAt(i + 1) > width) {
            lines.emplace_back();
        } else {
            line.glyphs.push_back(&fonts.glyph(style.font, text[i]));
            line.width += advance(text[i]);
        }
    }
    return lines;
}

/// The narrowest width that takes no more lines than the whole width does.
float balancedWidth(Fonts& fonts, std::u32string_view paragraph, const TextStyle& style, float width) {
    const size_t lines = fill(fonts, paragraph, style, width).size();
    if (lines < 2)
        return width;
    float narrow = 0;
    // `width` holds a value that needs no more than `lines` lines at every step, so it is the one
    // to return. Twelve halvings bring it within 1/4096 of the full width.
    for (int step = 0; step < 12; ++step) {
        const float middle = (narrow + width) / 2;
        (fill(fonts, paragraph, style, middle).size() > lines ? narrow : width) = middle;
    }
    return width;
}

std::vector<TextLine> wrap(Fonts& fonts, std::u32string_view text, const TextStyle& style, float width) {
    std::vector<TextLine> lines;
    // With `<=`, an empty text or one that ends in a newline still gives an empty line, so the
    // result has at least one.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        const std::u32string_view paragraph = text.substr(start, end - start);
        std::ranges::move(
            fill(fonts, paragraph, style, style.balanced ? balancedWidth(fonts, paragraph, style, width) : width),
            std::back_inserter(lines));
        start = end + 1;
    }
    return lines;
}

} // namespace

TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    const std::u32string characters = decodeUtf8(text);
    for (float size = style.size;; size *= shrinkStep) {
        // In ems, less the outline on both sides: 360 pixels at size 36 with an outline of 0.1
        // leave 9.8.
        const Vec2 room = box / size - 2 * style.outline;
        std::vector<TextLine> lines = wrap(fonts, characters, style, room.x);
        const float height = float(lines.size() - 1) * style.lineHeight + fonts.capHeight(style.font);
        const bool fits = height <= room.y && std::ranges::all_of(lines, [&](auto& l) { return l.width <= room.x; });
        // Below the floor the text is returned even if it overflows, or the loop might not end.
        if (fits || size < smallestSize)
            return {std::move(lines), size};
    }
}

} // namespace brinkfall
