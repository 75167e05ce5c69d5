#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// The four full-screen offers: two sales and two welcome offers.
struct CanvasOffers {
    void buildOffers();
    void OpenInterstitalSales1();
    void OpenInterstitalSales2();
    /// However it is closed, a welcome offer lets the start-of-session flow go on.
    void OpenWelcomeOffer1();
    void OpenWelcomeOffer2();

    Widget* InterstialSales1 = nullptr;
    Widget* InterstialSales2 = nullptr;
    Widget* WelcomeOffer1 = nullptr;
    Widget* WelcomeOffer2 = nullptr;
};

} // namespace brinkfall
