#pragma once

#include "game/ads/ad_loader.h"

namespace brinkfall {

/// Decides when an ad may be shown, and what is shown in its place. Reached as `adPolicy()`.
class AdScript : Pinned {
public:
    AdScript();

    /// Whether a rewarded video is ready.
    bool EstaListoVideoReward() const;
    /// Shows a rewarded video and answers once whether the reward was earned. A video that opens pauses the machine
    /// and mutes the game: it is for the caller to call `returnFromAd`, and to resume as its screen needs.
    void MuestraVideoReward(AdCallback answer);
    /// Brings the sound back, and notes that no ad is on screen.
    void returnFromAd();
    /// Silences the game for an ad, or brings its sound back.
    void MuteaMusic(bool mute);

    /// Whether an interstitial is ready.
    bool EstaListoInterestitial() const;
    /// Whether the screen is free for an interstitial or a sale.
    bool elJuegoEstaLiberadoParaUnAdd() const;
    /// If the screen is free, shows an interstitial, or a sale when none is ready.
    void ShowAd();

    // Each starts its timer afresh.
    void NoTouchScreenInterstitialAdSystem();
    void PopOnOfferSystem120Seconds();
    /// Asks for one of the offers that the player's level allows.
    void ShowRandomPopOnOffer();

    // An ad is "on screen".
    void interestitialEnPantalla() { holdGameForAd(); }
    void videoEnPantalla() { holdGameForAd(); }

    // Load, show, hide and destroy the banner.
    void crearBanner();
    void mostrarBanner(BannerBehaviourManager& element);
    void esconderBanner() { _hyperBidManager.escondeBanner(); }
    void destruirBanner(bool forever) { _hyperBidManager.destruyeBanner(forever); }

    HyperBidManager _hyperBidManager;
    // An ad of that format is loading or loaded.
    bool cargandoVideo = false;
    bool cargandoInterestitial = false;

private:
    void watchTouches();
    void playerIsIdle();
    void holdGameForAd();

    bool b_notTouchAdRun = false; ///< The idle timer was started for this stretch without a touch.
};

/// Needs a game scene.
AdScript& adPolicy();

} // namespace brinkfall
