/*
 * Follows each ad from loading to closing and passes the outcome to the manager, the ad policy and
 * analytics. The manager reports how full-screen loads went; what happens on screen comes through
 * handlers attached to the ad itself once it has loaded. The policy's two `cargando` flags bar
 * another load while they are set, so the endings handled here clear them before a new preload is
 * due. Timed retries and the late reward check run as jobs.
 */
#include "game/ads/ad_events.h"

#include "engine/core/log.h"
#include "game/ads/ad_policy.h"
#include "game/analytics/events.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr std::string_view bannerRetryTag = "banner";
/// How long after the close a reward still counts.
constexpr float lateRewardSeconds = 0.06f;

// The handler keeps only a view of the name, so the text must outlive it, as the literals passed
// here do.
Action clickReport(AdFormat format, std::string_view name) {
    return [type = HyperBidManager::tipoAd(format), name] { _Firebaseevento.EventoAdClick(type, name); };
}

} // namespace

// Runs while the manager is still being built, as this is its first member, so the reference is
// kept but not used yet.
HyperBidEvents::HyperBidEvents(HyperBidManager& manager) : _HyperBidManager(manager) {
    Estatica._hyperBidEvents = this;
}

// The ad of this format must already exist, since its pointer is followed unchecked.
void HyperBidEvents::CrearEventos(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        _HyperBidManager.banner->events = {.loaded = [this] { bannerLoaded(); },
                                           .failed = [this](const AdError& error) { bannerFailed(error); },
                                           .clicked = clickReport(format, "banner")};
        break;
    case AdFormat::Interstitial:
        _HyperBidManager.interstitial->events = {.failed = [this](const AdError& error) { interstitialFailed(error); },
                                                 .opened = [this] { interstitialOpened(); },
                                                 .clicked = clickReport(format, "interstitial"),
                                                 .closed = [this] { interstitialClosed(); }};
        break;
    case AdFormat::Rewarded:
        _HyperBidManager.rewarded->events = {.failed = [this](const AdError& error) { videoFailedToShow(error); },
                                             .opened = [this] { videoOpened(); },
                                             .clicked = clickReport(format, "rewardAd"),
                                             .rewarded = [this] { videoRewardPrice = true; },
                                             .closed = [this] { videoClosed(); }};
        break;
    }
}

void HyperBidEvents::MatarEventos() {
    if (_HyperBidManager.banner)
        _HyperBidManager.banner->events = {};
    for (const auto& ad : {_HyperBidManager.interstitial, _HyperBidManager.rewarded})
        if (ad)
            ad->events = {};
}

void HyperBidEvents::AdFailed(std::string_view adUnit, std::string_view action, std::string_view error) {
    logDebug("Error: Failed to {} ad unit {}{}{}", action, adUnit, error.empty() ? "" : ": ", error);
    _Firebaseevento.EventoAdError(adUnit, action, error);
}

void HyperBidEvents::bannerLoaded() {
    _Firebaseevento.Evento(events::bannerLoadEnd);
    Estatica.bannerCargado = true;
    _HyperBidManager.ImpressionTracked(AdFormat::Banner);
    // Ads may have been removed while the banner was loading.
    if (Estatica.removeADS)
        _HyperBidManager.escondeBanner();
}

void HyperBidEvents::bannerFailed(const AdError& error) {
    AdFailed(error.message, "load banner", error.fullText);
    // Both flags must fall, or `cargaBanner` would take the banner as already asked for and
    // refuse.
    Estatica.bannerCargado = _HyperBidManager.bannerSolicitado = false;
    // Unlike the full-screen ads, the banner has no limit on its retries, only the wait between
    // them.
    if (!Estatica.removeADS)
        jobs().restart(bannerRetryTag, delayTime, [] { adPolicy().crearBanner(); });
}

void HyperBidEvents::videoLoaded() {
    retrysVideoReward = 0;
    // Each load brings a new ad object, so the handlers are attached anew each time.
    CrearEventos(AdFormat::Rewarded);
    _Firebaseevento.Evento(events::rewardedLoadEnd);
}

void HyperBidEvents::videoFailedToLoad(const AdError& error) {
    AdFailed(error.fullText, "load rewarded video", error.fullText);
    adPolicy().cargandoVideo = false;
    retryLater(videoRetryTag, retrysVideoReward, &HyperBidManager::precargaVideoReward);
}

// Each video starts clean: however soon it follows the last one, its close counts and no old reward does.
void HyperBidEvents::videoOpened() {
    videoCerrado = videoRewardPrice = false;
    adPolicy().videoEnPantalla();
}

void HyperBidEvents::videoClosed() {
    // A second close report for the same video stops here, so its caller is answered and the next
    // load planned once.
    if (std::exchange(videoCerrado, true))
        return;
    // The reward may be reported just after the close. One that comes 0.03 seconds later still
    // sets the flag before this job reads it; one that comes after 0.06 is too late.
    jobs().after(lateRewardSeconds, [this] {
        adPolicy().cargandoVideo = false;
        _HyperBidManager.videoRewardMostrado(std::exchange(videoRewardPrice, false));
    });
}

void HyperBidEvents::videoFailedToShow(const AdError& error) {
    AdFailed(error.fullText, "play rewarded video", error.fullText);
    adPolicy().cargandoVideo = false;
    // Nothing was shown, so the caller hears false at once, without the wait for a late reward.
    _HyperBidManager.videoRewardMostrado(false);
}

void HyperBidEvents::interstitialLoaded() {
    retrysInterestitial = 0;
    CrearEventos(AdFormat::Interstitial);
    _Firebaseevento.Evento(events::interstitialLoadEnd);
}

void HyperBidEvents::interstitialFailed(const AdError& error) {
    AdFailed(error.fullText, "load interstitial", error.fullText);
    // Serves failures to load and to show alike: in both cases the ad is spent, and the flag would
    // block its successor.
    adPolicy().cargandoInterestitial = false;
    retryLater(interstitialRetryTag, retrysInterestitial, &HyperBidManager::precargaInterestitial);
}

void HyperBidEvents::interstitialOpened() {
    interestitialCerrado = false;
    adPolicy().interestitialEnPantalla();
    _HyperBidManager.ImpressionTracked(AdFormat::Interstitial);
}

void HyperBidEvents::interstitialClosed() {
    if (std::exchange(interestitialCerrado, true))
        return;
    adPolicy().cargandoInterestitial = false;
    _HyperBidManager.interestitialMostrado(true);
}

void HyperBidEvents::retryLater(std::string_view tag, int& retries, void (HyperBidManager::*preload)()) {
    // Drops a waiting retry even when the limit below allows no new one.
    jobs().kill(tag);
    // At -1 this is true from the start, so no retry is timed. At 2, retries run with the count at
    // 0 and 1, and the next failure stops here until a successful load resets the count.
    if (retries >= countRetrys)
        return;
    // The counter is captured by reference, so it has to be a member that lives as long as the
    // job, not a local of the caller.
    jobs().restart(tag, delayTime, [this, &retries, preload] {
        (_HyperBidManager.*preload)();
        ++retries;
    });
}

} // namespace brinkfall
