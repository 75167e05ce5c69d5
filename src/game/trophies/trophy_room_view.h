#pragma once

#include "game/kit/page.h"
#include "game/trophies/trophy_carousel.h"
#include "game/trophies/trophy_list.h"

namespace brinkfall {

/// The trophy room's page, with the 3D shelf showing through its upper half.
struct TrophyRoomView : Pinned {
    TrophyRoomView();

    /// Shows every trophy as it stands, unlit and uncovered.
    void paint();
    void paintModel(int index);

    Page page;
    Button& flechaAtrasAchievements; ///< The back arrow.
    TrophyCarousel carousel;
    TrophyList list;
};

} // namespace brinkfall
