/*
 * Plays the part of an ad service, with outcomes set by the device's connection and by the fault
 * switches. A load goes through fetch, which picks success or failure, and the answer arrives
 * through the platform's mailbox some frames later. Showing an ad hands callbacks to the AdScreen,
 * and what the player does there returns as events by the same delayed route. Events hold their ad
 * weakly, so those for an ad that has been released are dropped.
 */
#include "platform/desktop/house_ads.h"

#include "platform/platform.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

// Counted in frames, so that a run repeats exactly.
constexpr int offlineTimeOut = 600;

// The second text adds the unit: "No network" for unit "x" gives "No network (x)".
AdError errorOf(std::string_view message, std::string_view unit) {
    return {std::string(message), fmt::format("{} ({})", message, unit)};
}

/// Runs one of an ad's handlers, if both are still there.
template <class Ad, class Handler, class... Args>
void notify(const std::weak_ptr<Ad>& weakAd, Handler AdEvents::*event, const Args&... args) {
    // The locked pointer keeps the ad alive while its handler runs, even if the handler releases
    // the last other reference.
    if (const auto ad = weakAd.lock(); ad && ad->events.*event)
        (ad->events.*event)(args...);
}

} // namespace

class HouseAds::Banner final : public BannerAd, public std::enable_shared_from_this<Banner> {
public:
    Banner(HouseAds& service, std::string_view unit) : service_(service), unit_(unit) {}
    // Hides the banner, so an owner takes it off the screen by letting go of it.
    ~Banner() override { setShown(false); }

    void load() override {
        service_.fetch(
            AdFormat::Banner, unit_, [ad = weak_from_this()] { notify(ad, &AdEvents::loaded); },
            [ad = weak_from_this()](const AdError& error) { notify(ad, &AdEvents::failed, error); });
    }

    void setShown(bool shown) override {
        AdScreen* screen = service_.platform_.adScreen;
        if (!screen)
            return;
        if (!shown)
            return screen->hideBanner();
        // The click is passed on a frame later, outside the screen's own callback.
        screen->showBanner(
            [this] { service_.afterFrames(1, [ad = weak_from_this()] { notify(ad, &AdEvents::clicked); }); });
    }

private:
    HouseAds& service_;
    std::string unit_;
};

// An ad for one showing. The callbacks given to the screen own it, so it outlives its caller's
// reference for as long as the screen keeps them.
class HouseAds::Poster final : public FullScreenAd, public std::enable_shared_from_this<Poster> {
public:
    Poster(HouseAds& service, AdFormat format, std::string_view unit)
        : service_(service), format_(format), unit_(unit) {}

    bool canShow() const override { return !used_; }

    void show() override {
        AdScreen* screen = service_.platform_.adScreen;
        // The exchange stands first so that it runs whatever the other conditions are: a show that
        // fails uses the ad up too, and a second call reports a failure.
        if (std::exchange(used_, true) || !screen || service_.faults.showFails)
            return report(1, &AdEvents::failed, errorOf("The ad cannot be shown", unit_));
        const auto ad = shared_from_this();
        screen->showFullScreen(format_, {.clicked = [ad] { ad->report(1, &AdEvents::clicked); },
                                         .watchedToEnd = [ad] { ad->watchedToEnd(); },
                                         .closed = [ad] { ad->closed(); }});
        report(1, &AdEvents::opened);
    }

private:
    void watchedToEnd() {
        // The choice is remembered for closed(), so that switching the fault while the ad is open
        // neither loses the reward nor gives it twice.
        rewardIsLate_ = service_.faults.rewardsAfterClose;
        if (!rewardIsLate_)
            report(1, &AdEvents::rewarded);
    }

    void closed() {
        // The delays keep the events in order: closed after 1 frame, a repeated closed after 2, a
        // late reward after 3.
        report(1, &AdEvents::closed);
        if (service_.faults.closesTwice)
            report(2, &AdEvents::closed);
        if (rewardIsLate_)
            report(3, &AdEvents::rewarded);
    }

    template <class Handler, class... Args>
    void report(int frames, Handler AdEvents::*event, Args... args) {
        service_.afterFrames(frames, [ad = weak_from_this(), event, args...] { notify(ad, event, args...); });
    }

    HouseAds& service_;
    AdFormat format_;
    std::string unit_;
    bool used_ = false;
    bool rewardIsLate_ = false;
};

void HouseAds::initialize(Action done) {
    // While startHangs is set this posts itself again each frame, and done runs once after it is
    // cleared.
    afterFrames(1, [this, done] { faults.startHangs ? initialize(done) : done(); });
}

std::shared_ptr<BannerAd> HouseAds::createBanner(std::string_view unit) {
    return std::make_shared<Banner>(*this, unit);
}

void HouseAds::load(AdFormat format, std::string_view unit, LoadCallback done) {
    // The poster is made at once but handed over only on success. On failure it goes away with the
    // unused callback.
    fetch(
        format, unit, [done, ad = std::make_shared<Poster>(*this, format, unit)] { done(ad, {}); },
        [done](const AdError& error) { done(nullptr, error); });
}

void HouseAds::fetch(AdFormat format, std::string_view unit, Action found, std::function<void(const AdError&)> failed) {
    // The connection is checked when the load is asked for. Being offline takes precedence over
    // loadFails and answers after 600 frames, ten seconds at 60 frames a second.
    if (!platform_.device->isOnline())
        afterFrames(offlineTimeOut, std::bind_front(failed, errorOf("No network", unit)));
    else if (faults.loadFails.contains(format))
        afterFrames(1, std::bind_front(failed, errorOf("No ad to show", unit)));
    else
        afterFrames(1, std::move(found));
}

void HouseAds::afterFrames(int frames, Action action) {
    // Each posting counts off one frame: 3 posts again with 2, then with 1, and then the action
    // runs. It never runs inside the call itself.
    platform_.mailbox.post([this, frames, action] { frames > 1 ? afterFrames(frames - 1, action) : action(); });
}

} // namespace brinkfall
