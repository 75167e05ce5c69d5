#pragma once

#include "platform/ads.h"

#include <set>

namespace brinkfall {

struct Platform;

/// Ads for the game's own features, drawn on `Platform::adScreen`. Nothing leaves the machine, but like any other ads
/// they do not load on a device that is offline.
class HouseAds final : public Ads {
public:
    /// The ways in which a real service goes wrong, to be switched on at any time.
    struct Faults {
        bool startHangs = false; ///< Until this is cleared.
        std::set<AdFormat> loadFails;
        bool showFails = false;
        bool closesTwice = false;
        bool rewardsAfterClose = false;
    };

    explicit HouseAds(Platform& platform) : platform_(platform) {}

    void initialize(Action done) override;
    std::shared_ptr<BannerAd> createBanner(std::string_view unit) override;
    void load(AdFormat format, std::string_view unit, LoadCallback done) override;

    Faults faults;

private:
    class Banner;
    class Poster;

    void fetch(AdFormat format, std::string_view unit, Action found, std::function<void(const AdError&)> failed);
    void afterFrames(int frames, Action action);

    Platform& platform_;
};

} // namespace brinkfall
