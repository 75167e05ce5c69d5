/*
 * Starts the ad service, holds at most one ad of each format and replaces it after use.
 * Full-screen ads share one path: `load` fills a slot and tells the handlers, a show keeps the
 * caller's callback, and the handlers come back with the result, which answers that callback and
 * schedules the next preload. The banner has its own path, steered by `bannerSolicitado` and
 * `Estatica.bannerCargado`. Consent and a started service are checked anew before each load, not
 * just at the start.
 */
#include "game/ads/ad_loader.h"

#include "game/ads/ad_policy.h"
#include "game/ads/banner_layout.h"
#include "game/analytics/events.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/platform.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr std::string_view bannerWaitTag = "precargaBanner";
constexpr float bannerWaitSeconds = 3;
constexpr float bannerRenewalDelay = 0.1f;
constexpr float firstVideoDelay = 0.1f;
constexpr float firstInterstitialDelay = 0.15f;
constexpr float nextVideoDelay = 0.4f;
constexpr float nextInterstitialDelay = 0.12f;

void traceFlag(std::string_view name, bool value) {
    _Firebaseevento.Evento(fmt::format("Flow_{} {}", name, value ? "True" : "False"));
}

// Empties the slot before calling, so that a repeated result finds nothing to answer, and a
// callback that shows another ad can store its own without losing it.
void answerOnce(AdCallback& callback, bool result) {
    if (const AdCallback taken = std::exchange(callback, nullptr))
        taken(result);
}

} // namespace

// Without consent `hyperBydReady` stays false, and every later load is refused.
void HyperBidManager::init() {
    if (!platform().consent->canRequestAds())
        return;
    _Firebaseevento.Evento(events::adsInitStart);
    platform().ads->initialize([this] { serviceStarted(); });
}

void HyperBidManager::serviceStarted() {
    hyperBydReady = true;
    _Firebaseevento.Evento(events::adsInitEnd);
    if (Estatica.bannerActivateFromFirebase && !Estatica.removeADS) {
        _Firebaseevento.Evento(events::bannerLoadStart);
        // This leaves `bannerSolicitado` false, so `cargaBanner` can still ask this banner to
        // load.
        createBanner();
    }
    // The two preloads are set a little apart, the video first at 0.1 seconds and the interstitial
    // at 0.15.
    jobs().after(firstVideoDelay, [this] {
        _Firebaseevento.Evento(events::rewardedLoadStart);
        precargaVideoReward();
    });
    jobs().after(firstInterstitialDelay, [this] {
        _Firebaseevento.Evento(events::interstitialLoadStart);
        precargaInterestitial();
    });
}

bool HyperBidManager::mayRequestAds() const {
    return hyperBydReady && platform().consent->canRequestAds();
}

void HyperBidManager::createBanner() {
    banner = platform().ads->createBanner(_bannerAdUnits[slotAd]);
    handlers.CrearEventos(AdFormat::Banner);
}

void HyperBidManager::precargaBanner() {
    traceFlag("bannerActivateFromFirebase", Estatica.bannerActivateFromFirebase);
    if (!Estatica.bannerActivateFromFirebase)
        return;
    traceFlag("removeADS", Estatica.removeADS);
    if (Estatica.removeADS)
        return;
    _Firebaseevento.Evento("Flow_42");
    if (hyperBydReady) {
        _Firebaseevento.Evento("Flow_43");
        return cargaBanner();
    }
    const auto loadOnceReady = [this] {
        if (!hyperBydReady)
            return;
        jobs().kill(bannerWaitTag);
        _Firebaseevento.Evento("Flow_44");
        cargaBanner();
    };
    // Looks every 3 seconds until the service has started, then ends itself by its tag. If the
    // service is ready after 7 seconds, the banner is asked for at about 9.
    jobs().repeat(bannerWaitSeconds, bannerWaitSeconds, Jobs::forever, loadOnceReady, bannerWaitTag);
}

void HyperBidManager::cargaBanner() {
    // One request at a time: a banner that is loading or loaded is left as it is.
    if (Estatica.removeADS || Estatica.bannerCargado || bannerSolicitado || !mayRequestAds())
        return;
    if (!banner)
        createBanner();
    bannerSolicitado = true;
    banner->load();
}

void HyperBidManager::muestraBanner(BannerBehaviourManager& element) {
    if (Estatica.removeADS || !Estatica.bannerCargado)
        return;
    banner->setShown(true);
    // The first element to show the banner stays its owner until the banner is destroyed, even if
    // others show it meanwhile.
    if (!bannerControl)
        bannerControl = &element;
}

void HyperBidManager::escondeBanner() {
    if (banner)
        banner->setShown(false);
}

void HyperBidManager::destruyeBanner(bool forever) {
    // A banner still loading has only `bannerSolicitado` set, and is left alone.
    if (!Estatica.bannerCargado || !bannerSolicitado)
        return;
    banner.reset();
    // Cleared before the renewal, which `cargaBanner` would otherwise refuse.
    Estatica.bannerCargado = bannerSolicitado = false;
    // The owner must learn that its banner is gone, or it would go on believing that it shows one.
    if (BannerBehaviourManager* element = std::exchange(bannerControl, nullptr))
        element->mostrandoBanner = false;
    if (!forever)
        jobs().after(bannerRenewalDelay, [] { adPolicy().crearBanner(); });
}

void HyperBidManager::load(AdFormat format, std::shared_ptr<FullScreenAd>& slot, bool& loading, Loaded loaded,
                           Failed failed) {
    // The exchange has to come last: it sets the flag only when the other checks have passed. Were
    // it first, a refusal for lack of consent would leave the flag set with no load under way to
    // clear it. After a success it stays set, which is what keeps a loaded ad from being replaced.
    if (Estatica.b_desactivarADS || !mayRequestAds() || std::exchange(loading, true))
        return;
    slot.reset();
    const AdUnits& units = format == AdFormat::Rewarded ? _rewardedVideoAdUnits : _interstitialAdUnits;
    // `slot` is captured by reference and written when the answer comes, so it must be a member of
    // this manager.
    platform().ads->load(format, units[slotAd], [this, &slot, loaded, failed](auto ad, const AdError& error) {
        slot = std::move(ad);
        // The slot is filled before the handler runs, because the handler attaches events to the
        // ad in it. An empty ad means failure.
        slot ? (handlers.*loaded)() : (handlers.*failed)(error);
    });
}

bool HyperBidManager::isReady(const std::shared_ptr<FullScreenAd>& ad) const {
    // A loaded ad stops being ready if consent is withdrawn or ads are switched off, and the ad
    // itself can also decline.
    return !Estatica.b_desactivarADS && mayRequestAds() && ad && ad->canShow();
}

void HyperBidManager::precargaVideoReward() {
    load(AdFormat::Rewarded, rewarded, adPolicy().cargandoVideo, &HyperBidEvents::videoLoaded,
         &HyperBidEvents::videoFailedToLoad);
}

bool HyperBidManager::estaVideoRewardListo() const {
    return isReady(rewarded);
}

void HyperBidManager::mostrarVideoReward(AdCallback callback) {
    // The refusal is given from a job, not from within this call, and a fresh preload follows 0.4
    // seconds later.
    if (!estaVideoRewardListo()) {
        // Not through videoRewardMostrado: the callback that is kept may belong to a video on screen.
        return jobs().after(0, [this, callback] {
            callback(false);
            jobs().after(nextVideoDelay, [this] { retryVideoNow(); });
        });
    }
    // Stored before the show, so that a failure reported during `show` already finds the callback
    // to answer.
    rewardVideo_callback = std::move(callback);
    rewarded->show();
}

void HyperBidManager::videoRewardMostrado(bool earned) {
    answerOnce(rewardVideo_callback, earned);
    // The preload below takes the place of any retry still waiting.
    jobs().kill(videoRetryTag);
    jobs().after(nextVideoDelay, [this] { precargaVideoReward(); });
}

void HyperBidManager::retryVideoNow() {
    jobs().kill(videoRetryTag);
    precargaVideoReward();
}

void HyperBidManager::precargaInterestitial() {
    load(AdFormat::Interstitial, interstitial, adPolicy().cargandoInterestitial, &HyperBidEvents::interstitialLoaded,
         &HyperBidEvents::interstitialFailed);
}

bool HyperBidManager::estaInterestitialListo() const {
    return isReady(interstitial);
}

void HyperBidManager::mostrarInterestitial(AdCallback callback) {
    if (!interstitial)
        return;
    interestitial_callback = std::move(callback);
    interstitial->show();
}

void HyperBidManager::interestitialMostrado(bool closed) {
    // The caller is answered first, so the next interstitial starts loading only after it has
    // heard.
    answerOnce(interestitial_callback, closed);
    jobs().kill(interstitialRetryTag);
    jobs().after(nextInterstitialDelay, [this] { precargaInterestitial(); });
}

void HyperBidManager::retryInterstitialNow() {
    jobs().kill(interstitialRetryTag);
    precargaInterestitial();
}

void HyperBidManager::ImpressionTracked(AdFormat format) {
    _Firebaseevento.Evento(events::impressionTracked, tipoAd(format));
}

int HyperBidManager::tipoAd(AdFormat format) {
    // Whatever is neither banner nor interstitial counts as 1, which here is the rewarded video.
    return format == AdFormat::Banner ? 3 : format == AdFormat::Interstitial ? 2 : 1;
}

} // namespace brinkfall
