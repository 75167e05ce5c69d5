#pragma once

#include "engine/core/picture.h"
#include "game/kit/theme.h"

#include <array>
#include <vector>

namespace brinkfall {

/// What a house ad says and shows of one of the game's features.
struct HousePoster {
    std::string_view title;
    std::string_view slogan;
    Hue ribbon;
    Picture backdrop;
    Picture hero;
    std::array<Picture, 6> prizes;
};

std::vector<HousePoster> housePosters();

} // namespace brinkfall
