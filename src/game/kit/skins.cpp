/*
 * Chooses the picture for each skin and the borders that let it stretch. Buttons, capsules, pills
 * and plates go through strip(), which scales the art to the wanted height; cells and tiles share
 * one shape, while round and ribbon skins are plain pictures.
 */
#include "game/kit/skins.h"

#include "art/kit.h"

#include <array>

namespace brinkfall::skin {
namespace {

using namespace art::kit;
/// In the order of Hue.
using Variants = std::array<Picture, 8>;

// Lookups index these tables by the enum's value with no bounds check, so a new Hue needs a
// picture in each.
constexpr Variants buttons{button_blue, button_green, button_pink, button_purple,
                           button_gold, button_coral, button_teal, button_silver};
constexpr Variants capsules{capsule_blue, capsule_green, capsule_pink, capsule_purple,
                            capsule_gold, capsule_coral, capsule_teal, capsule_silver};
constexpr Variants rounds{round_blue, round_green, round_pink, round_purple,
                          round_gold, round_coral, round_teal, round_silver};
constexpr Variants ribbons{ribbon_blue, ribbon_green, ribbon_pink, ribbon_purple,
                           ribbon_gold, ribbon_coral, ribbon_teal, ribbon_silver};
constexpr Variants tiles{tile_blue, tile_green, tile_pink, tile_purple, tile_gold, tile_coral, tile_teal, tile_silver};

/// Scales with its height and stretches only sideways.
NineSlice strip(Picture picture, Vec2 size, float endWidth, float height) {
    // The borders take all but 2 of the picture's height, leaving the width to stretch. A button
    // 64 high scales its 128 high picture by 0.5, and its ends become 25 wide.
    return {picture, size, {endWidth, size.y / 2 - 1}, height / size.y};
}

NineSlice cellShaped(Picture picture) {
    return {picture, {264, 258}, {44, 44}};
}

} // namespace

NineSlice button(Hue hue, float height) {
    return strip(buttons[size_t(hue)], {140, 128}, 50, height);
}

NineSlice capsule(Hue hue, float height) {
    return strip(capsules[size_t(hue)], {100, 64}, 32, height);
}

NineSlice pill(float height) {
    // The qualified name is needed: a bare `pill` would find this function.
    return strip(art::kit::pill, {100, 64}, 32, height);
}

NineSlice plate(float height) {
    return strip(art::kit::plate, {180, 140}, 68, height);
}

NineSlice panel() {
    return {art::kit::panel, {412, 424}, {76, 84}, 1, art::kit::panel_inside};
}

NineSlice cell(CellLook look) {
    constexpr std::array looks{art::kit::cell, cell_highlighted, cell_empty};
    return cellShaped(looks[size_t(look)]);
}

NineSlice tile(Hue hue) {
    return cellShaped(tiles[size_t(hue)]);
}

Picture round(Hue hue) {
    return rounds[size_t(hue)];
}

Picture ribbon(Hue hue) {
    return ribbons[size_t(hue)];
}

} // namespace brinkfall::skin
