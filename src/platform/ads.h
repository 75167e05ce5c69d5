#pragma once

#include "engine/core/action.h"

#include <memory>
#include <string>
#include <string_view>

namespace brinkfall {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdError {
    std::string message;
    /// The message with all else that the service knows.
    std::string fullText;
};

/// What an ad reports. Each runs on the main thread in a later frame, and none after the ad is destroyed.
struct AdEvents {
    Action loaded;
    /// A banner could not be loaded, or a full-screen ad could not be shown.
    std::function<void(const AdError&)> failed;
    Action opened;
    Action clicked;
    /// May come a little after `closed`.
    Action rewarded;
    /// May come twice.
    Action closed;
};

/// A strip across the foot of the screen. It starts empty and hidden.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void load() = 0;
    virtual void setShown(bool shown) = 0;

    AdEvents events;
};

/// A loaded interstitial or rewarded video, good for one showing.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool canShow() const = 0;
    virtual void show() = 0;

    AdEvents events;
};

/// The service that supplies ads. Callbacks run on the main thread, in a later frame.
class Ads {
public:
    /// Without an ad, the error says why.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError& error)>;

    virtual ~Ads() = default;

    /// Nothing else may be asked before `done` has run.
    virtual void initialize(Action done) = 0;
    virtual std::shared_ptr<BannerAd> createBanner(std::string_view unit) = 0;
    virtual void load(AdFormat format, std::string_view unit, LoadCallback done) = 0;
};

/// Where a service that cannot draw has the game draw its ads.
class AdScreen {
public:
    struct Listener {
        Action clicked;
        Action watchedToEnd;
        Action closed;
    };

    virtual void showBanner(Action clicked) = 0;
    virtual void hideBanner() = 0;
    /// Covers the screen until the player closes it.
    virtual void showFullScreen(AdFormat format, Listener listener) = 0;

protected:
    ~AdScreen() = default;
};

} // namespace brinkfall
