/*
 * Reads and writes pictures through stb, and prepares their pixels for drawing: colour multiplied
 * by opacity, a test for full opacity, and halving for mip levels.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace brinkfall {

Bitmap readPng(const std::string& path) {
    Bitmap bitmap;
    // The deleter frees stb's memory even if the copy below throws. The 4 asks for four channels
    // whatever the picture has, which the cast to four-byte pixels relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(path.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, 4), stbi_image_free);
    if (!bytes)
        throw std::runtime_error("The picture " + path + " is missing or damaged.");
    const auto* first = reinterpret_cast<const glm::u8vec4*>(bytes.get());
    bitmap.pixels.assign(first, first + std::ptrdiff_t(bitmap.size.x) * bitmap.size.y);
    return bitmap;
}

void writePng(const Bitmap& bitmap, const std::string& path) {
    // A stride of 0 means rows without gaps.
    if (!stbi_write_png(path.c_str(), bitmap.size.x, bitmap.size.y, 4, bitmap.pixels.data(), 0))
        throw std::runtime_error("The picture " + path + " could not be written.");
}

// Adding 127 rounds to the nearest: red 200 at opacity 128 gives 25727 / 255 = 100. A second call
// would darken the pixels again.
void premultiply(Bitmap& bitmap) {
    for (glm::u8vec4& pixel : bitmap.pixels)
        if (pixel.a != 255)
            pixel = {(glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a};
}

// An empty bitmap counts as opaque.
bool isOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](glm::u8vec4 pixel) { return pixel.a == 255; });
}

// Needs at least one pixel. Sizes round down, so 5 by 3 becomes 2 by 1 and the odd last column and
// row are left out; a side of 1 stays 1, and clamping reads its pixels twice.
Bitmap halved(const Bitmap& bitmap) {
    const auto at = [&bitmap](int x, int y) {
        return glm::ivec4(
            bitmap.pixels[size_t(std::min(y, bitmap.size.y - 1)) * bitmap.size.x + std::min(x, bitmap.size.x - 1)]);
    };
    Bitmap half{glm::max(bitmap.size / 2, 1), {}};
    half.pixels.reserve(size_t(half.size.x) * half.size.y);
    for (int y = 0; y < 2 * half.size.y; y += 2)
        for (int x = 0; x < 2 * half.size.x; x += 2)
            half.pixels.emplace_back((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2) / 4);
    return half;
}

} // namespace brinkfall
