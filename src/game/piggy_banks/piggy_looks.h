/*
 * Gives each piggy bank its picture, colour and wording, in one table that the panel's rows and
 * the breaking scene share.
 */
#pragma once

#include "art/piggies.h"
#include "game/kit/theme.h"
#include "game/state/kinds.h"

namespace brinkfall {

struct PiggyLook {
    Picture picture;
    Color glaze;
    const char* name;
    // The ribbon's words, fixed per kind; the exact prize is named by PiggyPrize.
    const char* prize;
};

inline constexpr std::array<PiggyLook, piggyKindCount> piggyLooks{{
    {art::piggies::standard, palette::pink, "Standard Piggy", "A CHARM!"},
    {art::piggies::booster, palette::blue, "Booster Piggy", "A BOOSTER!"},
    {art::piggies::charming, palette::purple, "Charming Piggy", "RARE CHARM!"},
    {art::piggies::drop_zone, palette::teal, "Drop Zone Piggy", "DROP ZONE!"},
    {art::piggies::lucky, palette::gold, "Lucky Piggy", "CLAW GAME!"},
}};

} // namespace brinkfall
