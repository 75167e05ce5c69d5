#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>

namespace brinkfall {

Fonts::Fonts(std::string folder) : folder_(std::move(folder)), atlas_(size_t(atlasSize) * atlasSize) {
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("FreeType could not be started.");
    const FT_Int fieldSpread = spread;
    FT_Property_Set(library_, "bsdf", "spread", &fieldSpread);
}

Fonts::~Fonts() {
    FT_Done_FreeType(library_);
}

const Glyph& Fonts::glyph(std::string_view font, char32_t character) {
    Face& owner = face(font);
    const auto [entry, isNew] = owner.glyphs.try_emplace(character);
    if (isNew)
        entry->second = render(owner.handle, character);
    return entry->second;
}

float Fonts::capHeight(std::string_view font) {
    return -glyph(font, 'H').box.min.y - float(spread) / pixelsPerEm;
}

std::pair<int, int> Fonts::takeChangedRows() {
    return {std::exchange(firstChangedRow_, atlasSize), cursor_.y + shelfHeight_};
}

Fonts::Face& Fonts::face(std::string_view font) {
    if (const auto known = faces_.find(font); known != faces_.end())
        return known->second;
    const std::string path = folder_ + '/' + std::string(font);
    FT_Face handle = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &handle) != 0)
        throw std::runtime_error("The font " + path + " is missing or damaged.");
    FT_Set_Pixel_Sizes(handle, 0, pixelsPerEm);
    return faces_.emplace(font, Face{handle, {}}).first->second;
}

Glyph Fonts::render(FT_Face face, char32_t character) {
    // The field is made from a bitmap: that is quicker than from the outline, and overlapping contours do not spoil it.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    Glyph glyph{.advance = float(slot->advance.x) / 64 / pixelsPerEm};
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return glyph;

    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    if (cursor_.x + size.x > atlasSize)
        cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y >= atlasSize)
        return glyph;
    for (std::ptrdiff_t row = 0; row < size.y; ++row)
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, size.x,
                    atlas_.begin() + (cursor_.y + row) * atlasSize + cursor_.x);

    const Vec2 corner(slot->bitmap_left, -slot->bitmap_top);
    glyph.box = {corner / float(pixelsPerEm), (corner + Vec2(size)) / float(pixelsPerEm)};
    glyph.uv = {Vec2(cursor_) / float(atlasSize), Vec2(cursor_ + size) / float(atlasSize)};
    firstChangedRow_ = std::min(firstChangedRow_, cursor_.y);
    shelfHeight_ = std::max(shelfHeight_, size.y + 1);
    cursor_.x += size.x + 1;
    return glyph;
}

} // namespace brinkfall
