#pragma once

#include "engine/core/picture.h"
#include "game/kit/widgets_fwd.h"
#include "game/shop/sandbox_sheet.h"

#include <array>
#include <string_view>

namespace brinkfall {

/// In the order of `products::offers`.
enum class Offer { Sale1, Sale2, Welcome1, Welcome2 };

/// One full-screen offer's widgets.
struct OfferScreen {
    Widget* root = nullptr;
    Button* back = nullptr;
    Button* accept = nullptr;
    Label* price = nullptr;
    Label* counters = nullptr; ///< None if it sells none.
    Label* tips = nullptr;
    Picture art;                     ///< What it sells, drawn large.
    std::vector<SheetGood> boosters; ///< What it sells besides Counters and Tips.
};
/// Builds it switched off.
OfferScreen buildOfferScreen(Offer offer);

/// The four full-screen offers: two sales, shown in place of an ad, and two welcome offers.
/// Each pauses the machine until its back button or a purchase closes it.
struct CanvasOffers {
    void buildOffers();

    void OpenInterstitalSales1() { showOffer(Offer::Sale1); }
    void OpenInterstitalSales2() { showOffer(Offer::Sale2); }
    /// These do nothing without a network. However it is closed, a welcome offer lets the start-of-session flow go on.
    void OpenWelcomeOffer1();
    void OpenWelcomeOffer2();
    void closeOffer(Offer offer);

    /// Counts, reports and pays an offer that was bought.
    void creditOffer(Offer offer);

    Widget* InterstialSales1 = nullptr;
    Widget* InterstialSales2 = nullptr;
    Widget* WelcomeOffer1 = nullptr;
    Widget* WelcomeOffer2 = nullptr;

private:
    const OfferScreen& screenOf(Offer offer) const { return screens_[size_t(offer)]; }
    void showOffer(Offer offer);
    void openWelcome(Offer offer, std::string_view name, std::string_view id);
    void paintOffer(Offer offer);
    void pollPrice(Offer offer);
    void acceptOffer(Offer offer);

    std::array<OfferScreen, 4> screens_;
};

} // namespace brinkfall
