#include "game/wheels/wheel_looks.h"

#include "art/icons.h"
#include "game/kit/piece_pictures.h"

namespace brinkfall {

Picture prizePicture(WheelPrize prize, int amount) {
    switch (prize) {
    case WheelPrize::Counters: return amount >= 20 ? art::icons::counter_pile : art::icons::counter;
    case WheelPrize::Tips: return amount >= 5 ? art::icons::tip_pile : art::icons::tip;
    case WheelPrize::Silver: return art::icons::counter_silver;
    case WheelPrize::Hammers: return hammerPicture(HammerColor::Pink);
    case WheelPrize::Bulldozer: return specialCounterPicture(SpecialCounterKind::Bulldozer);
    case WheelPrize::Surge: return specialCounterPicture(SpecialCounterKind::Surge);
    case WheelPrize::Bouncer: return specialCounterPicture(SpecialCounterKind::Bouncer);
    }
    return {};
}

} // namespace brinkfall
