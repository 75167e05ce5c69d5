/*
 * Gives each day of the challenge its gift's icon, paper and ribbon colour, in a table that counts
 * from zero, so day 1 is entry 0.
 */
#pragma once

#include "art/challenge.h"
#include "game/challenge/challenge.h"
#include "game/kit/theme.h"

namespace brinkfall {

/// How one day's gift is wrapped.
struct Wrapping {
    Picture icon;
    Picture paper;
    // Gold for the first six entries; the seventh, the grand gift, has coral.
    Color ribbon;
};

/// By day index.
inline constexpr std::array<Wrapping, challengeDays> texturas_dias{{
    {art::challenge::gift_teal, art::challenge::paper_dots, palette::gold},
    {art::challenge::gift_coral, art::challenge::paper_stripes, palette::gold},
    {art::challenge::gift_blue, art::challenge::paper_waves, palette::gold},
    {art::challenge::gift_green, art::challenge::paper_diamonds, palette::gold},
    {art::challenge::gift_pink, art::challenge::paper_hearts, palette::gold},
    {art::challenge::gift_purple, art::challenge::paper_stars, palette::gold},
    {art::challenge::grand_gift, art::challenge::paper_bolts, palette::coral},
}};

} // namespace brinkfall
