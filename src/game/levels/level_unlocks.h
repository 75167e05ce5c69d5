#pragma once

#include "engine/core/picture.h"
#include "game/state/panel_flows.h"

#include <optional>
#include <string_view>

// What each level index brings, and where its window leads.
namespace brinkfall {

/// Stands in for a level whose booster the player had already bought. It unlocks nothing and leads nowhere special.
inline constexpr int plainLevel = -9000;

struct LevelUnlock {
    int level = 0;
    Picture picture;
    std::string_view title;
    std::string_view caption;
    // What gets a badge in the menus.
    std::optional<int> charmId;
    std::optional<int> cardCategory;
};

std::optional<LevelUnlock> unlockAt(int level);
/// The flow that Continue starts. With none, it goes back to the machine behind a curtain.
std::optional<PanelFlow> flowAfter(int level);

} // namespace brinkfall
