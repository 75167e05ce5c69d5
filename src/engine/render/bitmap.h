#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace brinkfall {

/// Pixels of red, green, blue and opacity, a byte each, from the top row down.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;
};

/// Both throw `std::runtime_error` with a message that names the file.
Bitmap readPng(const std::string& path);
void writePng(const Bitmap& bitmap, const std::string& path);

void premultiply(Bitmap& bitmap);
bool isOpaque(const Bitmap& bitmap);
/// The next level of a mip chain.
Bitmap halved(const Bitmap& bitmap);

} // namespace brinkfall
