#pragma once

#include "engine/text/typeface.h"

#include <future>
#include <map>
#include <unordered_map>

namespace brinkfall {

/// Lengths are in ems, from the pen on the baseline, with y down.
struct Glyph {
    Rect box;
    Rect uv;
    float advance = 0;
};

/// The glyphs of all fonts in one atlas, each put there when it is first asked for.
class Fonts : Pinned {
public:
    static constexpr int atlasSize = 2048;

    /// Starts making the common letters of every font in the folder in the background.
    explicit Fonts(std::string folder);

    /// Throws if the font cannot be read.
    const Glyph& glyph(std::string_view font, char32_t character);
    float capHeight(std::string_view font);

    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    /// The first row that has changed since the last call, and the row after the last.
    std::pair<int, int> takeChangedRows();

private:
    struct Font {
        explicit Font(const std::string& path);
        GlyphField fieldOf(char32_t character);

        Typeface typeface;
        /// Made in the background, because a panel full of new letters would otherwise stall its first frame.
        std::shared_future<std::vector<GlyphField>> ascii;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    Glyph addToAtlas(const GlyphField& field);

    std::string folder_;
    std::map<std::string, Font, std::less<>> fonts_;
    std::vector<std::uint8_t> atlas_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
    int firstChangedRow_ = atlasSize;
};

} // namespace brinkfall
