/*
 * Stacks a trophy's medal from three images, ring, enamel and emblem, each set further in than the
 * one before.
 */
#include "game/trophies/trophy_medals.h"

#include "art/kit.h"
#include "game/kit/skins.h"
#include "game/trophies/achievements.h"

namespace brinkfall {

Picture trophyEmblem(Tipos_trofeos kind) {
    return _Achievements.describe(kind).medal.emblem;
}

Widget& addMedal(Widget& parent, Place place, Tipos_trofeos kind) {
    const auto [emblem, enamel] = _Achievements.describe(kind).medal;
    Widget& medal = parent.add<Image>(place, art::kit::medallion);
    // Insets follow the width: 160 gives 16 here and 28.8 for the emblem.
    medal.add<Image>(Place::fill(place.size.x * 0.1f), skin::round(enamel));
    medal.add<Image>(Place::fill(place.size.x * 0.18f), emblem);
    return medal;
}

} // namespace brinkfall
