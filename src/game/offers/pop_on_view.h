#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"
#include "game/offers/pop_on_offer.h"

namespace brinkfall {

/// A card that springs up over the pusher's plate, clear of the marquee, the pin boards, the pile and the menu.
struct PopOnView {
    // On `animator`. The way out ends with `offerPanel` switched off.
    static constexpr std::string_view offerIn = "OfferIn";
    static constexpr std::string_view offerOut = "OfferOut";
    // On `prize`.
    static constexpr std::string_view prizeAppears = "aparicion";
    static constexpr std::string_view prizeStands = "stand";
    /// Light on the panel's dark felt, to read at a glance at half size.
    static constexpr TextStyle titleStyle = type::label.sized(34);
    static constexpr TextStyle bonusStyle = type::label.sized(34).colored(palette::gold);

    void showPrize(PopOnPrize shown, int counters);

    Widget& animator;
    Widget& dock; ///< Hides the card without stopping its clips.
    Widget& offerPanel;
    Label& PopOnPanel; ///< The title.
    Image& prize;
    Widget& prizeTag; ///< Under the prize, when the title leaves open which it is.
    Label& prizeName;
    Label& bonus;
    Image& barraTiempo;          ///< The time bar, a ring around the prize.
    Label& cronometroPopOnOffer; ///< The countdown.
    Button& OkPopOnButton;
};

PopOnView buildPopOnView();

} // namespace brinkfall
