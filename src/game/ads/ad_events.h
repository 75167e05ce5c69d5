#pragma once

#include "platform/ads.h"

namespace brinkfall {

class HyperBidManager;

// The jobs that load again after a failure.
inline constexpr std::string_view videoRetryTag = "videoReward";
inline constexpr std::string_view interstitialRetryTag = "interestitial";

/// Turns what the ads report into game state, retries and analytics.
class HyperBidEvents : Pinned {
public:
    /// Seconds before a failed load is tried again.
    static constexpr float delayTime = 15;

    explicit HyperBidEvents(HyperBidManager& manager);

    /// Attaches the handlers to the manager's ad of this format, in place of any it had.
    void CrearEventos(AdFormat format);
    /// Detaches the handlers of all three.
    void MatarEventos();
    /// Logs a failure and reports it to analytics.
    static void AdFailed(std::string_view adUnit, std::string_view action, std::string_view error);

    void videoLoaded();
    void videoFailedToLoad(const AdError& error);
    void interstitialLoaded();
    /// To load or to show.
    void interstitialFailed(const AdError& error);

    /// The most timed retries of a full-screen ad. With none, it is loaded again when it is next wanted.
    int countRetrys = -1;

private:
    void bannerLoaded();
    void bannerFailed(const AdError& error);
    void videoOpened();
    void videoClosed();
    void videoFailedToShow(const AdError& error);
    void interstitialOpened();
    void interstitialClosed();
    void retryLater(std::string_view tag, int& retries, void (HyperBidManager::*preload)());

    HyperBidManager& _HyperBidManager;
    bool videoRewardPrice = false; ///< The video on screen has earned its reward.
    // The ad last opened has reported its close.
    bool videoCerrado = false;
    bool interestitialCerrado = false;
    int retrysVideoReward = 0;
    int retrysInterestitial = 0;
};

} // namespace brinkfall
