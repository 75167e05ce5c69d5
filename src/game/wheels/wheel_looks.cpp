/*
 * Picks the picture for a prize, by amount for Counters and Tips and by kind alone for the rest.
 */
#include "game/wheels/wheel_looks.h"

#include "art/icons.h"
#include "art/shop.h"
#include "game/kit/piece_pictures.h"

namespace brinkfall {

Picture prizePicture(WheelPrize prize, int amount) {
    switch (prize) {
    case WheelPrize::Counters:
        // Each limit belongs to the richer picture: 100 gives `counters_6`, 50 to 99 `counters_4`,
        // 20 to 49 the pile, and less a single Counter.
        if (amount >= 50)
            return amount >= 100 ? art::shop::counters_6 : art::shop::counters_4;
        return amount >= 20 ? art::icons::counter_pile : art::icons::counter;
    case WheelPrize::Tips:
        if (amount >= 50)
            return art::shop::tips_5;
        return amount >= 5 ? art::icons::tip_pile : art::icons::tip;
    case WheelPrize::Silver: return art::icons::counter_silver;
    case WheelPrize::Hammers: return hammerPicture(HammerColor::Pink);
    case WheelPrize::Bulldozer: return specialCounterPicture(SpecialCounterKind::Bulldozer);
    case WheelPrize::Surge: return specialCounterPicture(SpecialCounterKind::Surge);
    case WheelPrize::Bouncer: return specialCounterPicture(SpecialCounterKind::Bouncer);
    }
    // Reached by a value that has no case above; the picture is then empty.
    return {};
}

} // namespace brinkfall
