#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace brinkfall {

/// Lengths are in ems, from the pen on the baseline, with y down.
struct Glyph {
    Rect box;
    Rect uv;
    float advance = 0;
};

/// The glyphs of all fonts as signed distance fields in one atlas, each made when it is first asked for.
class Fonts : Pinned {
public:
    static constexpr int atlasSize = 2048;
    static constexpr int pixelsPerEm = 64;
    /// The field runs from 0 this many pixels outside a glyph to 1 as many inside.
    static constexpr int spread = 12;

    explicit Fonts(std::string folder);
    ~Fonts();

    /// Throws if the font cannot be read.
    const Glyph& glyph(std::string_view font, char32_t character);
    float capHeight(std::string_view font);

    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    /// The first row that has changed since the last call, and the row after the last.
    std::pair<int, int> takeChangedRows();

private:
    struct Face {
        FT_FaceRec_* handle;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    Face& face(std::string_view font);
    Glyph render(FT_FaceRec_* face, char32_t character);

    std::string folder_;
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, Face, std::less<>> faces_;
    std::vector<std::uint8_t> atlas_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
    int firstChangedRow_ = atlasSize;
};

} // namespace brinkfall
