/*
 * Renders glyphs on demand and packs them into one atlas. Each font starts a background task for
 * its printable ASCII characters; glyph() uses that result once it is ready and renders on the
 * spot until then. addToAtlas() fills the atlas in shelves, from left to right and top to bottom.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <filesystem>

namespace brinkfall {
namespace {

constexpr char32_t firstAscii = ' ';
constexpr char32_t lastAscii = '~';
constexpr float em = GlyphField::pixelsPerEm;

std::vector<GlyphField> renderAscii(const std::string& path) {
    // A typeface of the task's own, since the font's `typeface` may be rendering on another thread
    // at the same time.
    Typeface typeface(path);
    std::vector<GlyphField> fields;
    for (char32_t character = firstAscii; character <= lastAscii; ++character)
        fields.push_back(typeface.render(character));
    return fields;
}

} // namespace

Fonts::Font::Font(const std::string& path) : typeface(path), ascii(std::async(std::launch::async, renderAscii, path)) {}

GlyphField Fonts::Font::fieldOf(char32_t character) {
    // Waiting for zero seconds only asks whether the task is done. The fields start at the space,
    // so 'A' is at 65 - 32 = 33.
    const bool isMade = character >= firstAscii && character <= lastAscii &&
                        ascii.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return isMade ? ascii.get()[character - firstAscii] : typeface.render(character);
}

Fonts::Fonts(std::string folder) : folder_(std::move(folder)), atlas_(size_t(atlasSize) * atlasSize) {
    // Every font starts now, so that its letters are ready before the first panel that uses it opens.
    for (const auto& file : std::filesystem::directory_iterator(folder_))
        if (file.is_regular_file())
            fonts_.try_emplace(file.path().filename().string(), file.path().string());
}

const Glyph& Fonts::glyph(std::string_view font, char32_t character) {
    auto known = fonts_.find(font);
    if (known == fonts_.end())
        known = fonts_.try_emplace(std::string(font), folder_ + '/' + std::string(font)).first;
    const auto [entry, isNew] = known->second.glyphs.try_emplace(character);
    if (isNew)
        entry->second = addToAtlas(known->second.fieldOf(character));
    return entry->second;
}

float Fonts::capHeight(std::string_view font) {
    // With y down, the top of the box is negative. The field's margin around the letter is taken
    // off.
    return -glyph(font, 'H').box.min.y - GlyphField::spread / em;
}

std::pair<int, int> Fonts::takeChangedRows() {
    // Resetting the first row to `atlasSize` makes the next range empty unless a glyph is added
    // before then.
    return {std::exchange(firstChangedRow_, atlasSize), cursor_.y + shelfHeight_};
}

Glyph Fonts::addToAtlas(const GlyphField& field) {
    const glm::ivec2 size = field.size;
    Glyph glyph{.advance = field.advance / em};
    // A glyph too wide for the rest of the shelf starts a new one below the tallest glyph so far.
    if (cursor_.x + size.x > atlasSize)
        cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    // When the atlas is full, the glyph still gets its advance.
    if (cursor_.y + size.y >= atlasSize)
        return glyph;
    for (std::ptrdiff_t row = 0; row < size.y; ++row)
        std::copy_n(field.distances.begin() + row * size.x, size.x,
                    atlas_.begin() + (cursor_.y + row) * atlasSize + cursor_.x);

    glyph.box = {Vec2(field.corner) / em, Vec2(field.corner + size) / em};
    glyph.uv = {Vec2(cursor_) / float(atlasSize), Vec2(cursor_ + size) / float(atlasSize)};
    firstChangedRow_ = std::min(firstChangedRow_, cursor_.y);
    // The extra pixel here and in x keeps neighbouring glyphs apart.
    shelfHeight_ = std::max(shelfHeight_, size.y + 1);
    cursor_.x += size.x + 1;
    return glyph;
}

} // namespace brinkfall
