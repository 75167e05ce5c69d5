#include "art/ranks.h"
#include "game/charms/charm_table.h"
#include "game/state/progress.h"

#include <algorithm>

namespace brinkfall {
namespace {

using namespace art::ranks;

/// The enamel changes with each rank, and the badge grows grander with every fifth.
constexpr std::array<Picture, topCharmRank> rankSprites{
    medal_green,   medal_teal,   medal_blue,   medal_purple, medal_coral,  shield_green,  shield_teal,  shield_blue,
    shield_purple, shield_coral, laurel_green, laurel_teal,  laurel_blue,  laurel_purple, laurel_coral, star_green,
    star_teal,     star_blue,    star_purple,  star_coral,   wings_green,  wings_teal,    wings_blue,   wings_purple,
    wings_coral,   crown_green,  crown_teal,   crown_blue,   crown_purple, crown_coral,
};

} // namespace

Picture CharmProgress::GetRankIcon(int rank) const {
    return rankSprites[std::clamp(rank, 1, topCharmRank) - 1];
}

} // namespace brinkfall
