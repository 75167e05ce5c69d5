#pragma once

#include "game/ads/ad_policy.h"
#include "game/ads/banner_layout.h"
#include "game/ads/consent.h"
#include "game/ads/consent_form_view.h"
#include "game/ads/house_ad_view.h"
#include "game/offers/pop_on_panel.h"

namespace brinkfall {

/// All that the game scene holds for ads, in the order in which it must be built. Needs the machine.
struct AdComponents {
    AdScript policy;
    GDPR consent;
    IDFA tracking;
    BannerBehaviourManager strip{BannerElement::tapadorBanner};
    BannerBehaviourManager controls{BannerElement::settingsButton};
    BannerBehaviourManager camera{BannerElement::camara};
    BannerBehaviourManager messages{BannerElement::mensajeCartas};
    HouseAdView houseAds;
    ConsentFormView consentForm;
    CanvasPoponController popOnOffer;
};

} // namespace brinkfall
