#pragma once

#include "game/ads/ad_events.h"

#include <array>
#include <memory>

namespace brinkfall {

class BannerBehaviourManager;

/// Hears once how an ad ended: true when the video earned its reward, or the interstitial was closed.
using AdCallback = std::function<void(bool earned)>;

/// The only code that asks the platform for ads. It keeps one of each format loaded and shows it on request; when to
/// show one is for `AdScript` to say.
class HyperBidManager : Pinned {
public:
    /// The game's own ad unit, and the service's unit for tests.
    using AdUnits = std::array<std::string_view, 2>;
    static constexpr AdUnits _bannerAdUnits{"house/banner", "test/banner"};
    static constexpr AdUnits _interstitialAdUnits{"house/interstitial", "test/interstitial"};
    static constexpr AdUnits _rewardedVideoAdUnits{"house/rewarded", "test/rewarded"};
    static constexpr int slotAd = 0;

    /// Starts the ads, if consent allows. Nothing tries again.
    void init();

    // "Precarga" is to preload, "listo" ready, "mostrar" to show, "esconde" to hide.
    /// Loads the banner as soon as the ads have started.
    void precargaBanner();
    void cargaBanner();
    void muestraBanner(BannerBehaviourManager& element);
    void escondeBanner();
    /// Unless it is `forever`, a new banner is loaded.
    void destruyeBanner(bool forever);

    /// Does nothing while a video is loading or loaded.
    void precargaVideoReward();
    bool estaVideoRewardListo() const;
    /// With no video loaded, the callback hears false.
    void mostrarVideoReward(AdCallback callback);
    /// Gives the result to the caller, and loads the next video.
    void videoRewardMostrado(bool earned);

    void precargaInterestitial();
    bool estaInterestitialListo() const;
    /// The callback hears nothing of an interstitial that fails to show.
    void mostrarInterestitial(AdCallback callback);
    void interestitialMostrado(bool closed);

    /// Preload now, in place of a retry that is waiting.
    void retryVideoNow();
    void retryInterstitialNow();

    static void ImpressionTracked(AdFormat format);
    /// The number by which analytics know a format.
    static int tipoAd(AdFormat format);

    HyperBidEvents handlers{*this};
    std::shared_ptr<BannerAd> banner;
    std::shared_ptr<FullScreenAd> interstitial;
    std::shared_ptr<FullScreenAd> rewarded;
    bool hyperBydReady = false;    ///< The service has started.
    bool bannerSolicitado = false; ///< A banner was asked for, and has not failed since.

private:
    void serviceStarted();
    void createBanner();
    /// Consent can be withdrawn after the service has started.
    bool mayRequestAds() const;

    using Loaded = void (HyperBidEvents::*)();
    using Failed = void (HyperBidEvents::*)(const AdError&);
    /// Loads a video or an interstitial into `slot`, unless one is loading or loaded, and tells `handlers` how it went.
    void load(AdFormat format, std::shared_ptr<FullScreenAd>& slot, bool& loading, Loaded loaded, Failed failed);
    bool isReady(const std::shared_ptr<FullScreenAd>& ad) const;

    AdCallback rewardVideo_callback;
    AdCallback interestitial_callback;
    BannerBehaviourManager* bannerControl = nullptr; ///< The element that showed the banner first.
};

} // namespace brinkfall
