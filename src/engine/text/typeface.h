#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace brinkfall {

/// The signed distance field of one glyph. Lengths are in pixels, from the pen on the baseline, with y down.
struct GlyphField {
    static constexpr int pixelsPerEm = 64;
    /// The field runs from 0 this many pixels outside a glyph to 255 as many inside.
    static constexpr int spread = 12;

    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    float advance = 0;
    std::vector<std::uint8_t> distances;
};

/// A font file. Each has a FreeType of its own, so different ones can be used on different threads.
class Typeface : Pinned {
public:
    /// Throws `std::runtime_error` if the file cannot be read.
    explicit Typeface(const std::string& path);
    ~Typeface();

    GlyphField render(char32_t character);

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

} // namespace brinkfall
