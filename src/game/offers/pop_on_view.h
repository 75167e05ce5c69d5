#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/offers/pop_on_offer.h"

namespace brinkfall {

/// A card that slides in from the right over the machine's marquee, clear of the pins, the bed and the menu.
struct PopOnView {
    // On `animator`. The way out ends with `offerPanel` switched off.
    static constexpr std::string_view offerIn = "OfferIn";
    static constexpr std::string_view offerOut = "OfferOut";
    // On `prize`.
    static constexpr std::string_view prizeAppears = "aparicion";
    static constexpr std::string_view prizeStands = "stand";

    void showPrize(PopOnPrize shown, int counters);

    Widget& animator;
    Widget& dock; ///< Hides the card without stopping its clips.
    Widget& offerPanel;
    Label& PopOnPanel; ///< The title.
    Image& prize;
    Label& prizeName;
    Label& bonus;
    Image& barraTiempo;          ///< The time bar, a ring around the prize.
    Label& cronometroPopOnOffer; ///< The countdown.
    Button& OkPopOnButton;
};

PopOnView buildPopOnView();

} // namespace brinkfall
