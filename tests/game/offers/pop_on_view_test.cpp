#include "game/offers/pop_on_view.h"

#include "art/kit.h"
#include "engine/render/bitmap.h"

#include <gmock/gmock.h>

#include <cmath>

namespace brinkfall {
namespace {

float luminance(Color color) {
    const auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(color.r) + 0.7152f * channel(color.g) + 0.0722f * channel(color.b);
}

float contrast(Color a, Color b) {
    const auto [dark, light] = std::minmax(luminance(a), luminance(b));
    return (light + 0.05f) / (dark + 0.05f);
}

/// The offer's words stand on the panel's felt, whose lightest tone is at its top; they must read at half size.
TEST(PopOnView, ItsWordsStandOutFromTheFeltBehindThem) {
    const Bitmap panel = readPng(std::string(BUILT_ASSETS) + "/art/" + std::string(art::kit::panel.name) + ".png");
    float worst = 100;
    // Down the felt in the middle, clear of the brass frame.
    for (int y = panel.size.y / 10; y < panel.size.y * 9 / 10; ++y) {
        const glm::u8vec4 pixel = panel.pixels[size_t(y) * size_t(panel.size.x) + size_t(panel.size.x / 2)];
        const Color felt = Color(pixel) / 255.f;
        for (const TextStyle& style : {PopOnView::titleStyle, PopOnView::bonusStyle})
            worst = std::min(worst, contrast(style.color, felt));
    }
    EXPECT_GE(worst, 4.5f);
}

} // namespace
} // namespace brinkfall
