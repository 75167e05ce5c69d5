/*
 * Renders single characters of a font as signed distance fields, all at one pixel size. The
 * constructor sets the size and spread that `render` relies on. Each field is copied out, since
 * FreeType reuses the glyph slot at the next load.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stdexcept>

namespace brinkfall {

Typeface::Typeface(const std::string& path) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library_);
        throw std::runtime_error("The font " + path + " is missing or damaged.");
    }
    const FT_Int spread = GlyphField::spread;
    FT_Property_Set(library_, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face_, 0, GlyphField::pixelsPerEm);
}

Typeface::~Typeface() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(library_);
}

GlyphField Typeface::render(char32_t character) {
    // The field is made from a bitmap: that is quicker than from the outline, and overlapping contours do not spoil it.
    if (FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        return {};
    FT_GlyphSlotRec& slot = *face_->glyph;
    // FreeType counts advances in 64ths of a pixel. A space has no bitmap and returns with its
    // advance alone.
    GlyphField field{.advance = float(slot.advance.x) / 64};
    if (slot.bitmap.width == 0 || FT_Render_Glyph(&slot, FT_RENDER_MODE_SDF) != 0)
        return field;

    field.corner = {slot.bitmap_left, -slot.bitmap_top};
    field.size = {slot.bitmap.width, slot.bitmap.rows};
    for (std::ptrdiff_t row = 0; row < field.size.y; ++row) {
        const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        field.distances.insert(field.distances.end(), first, first + field.size.x);
    }
    return field;
}

} // namespace brinkfall
