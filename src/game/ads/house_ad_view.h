#pragma once

#include "game/ads/house_ad_posters.h"
#include "game/kit/widgets_fwd.h"
#include "platform/ads.h"

namespace brinkfall {

/// Draws the house ads for the platform, each for the next of the game's features in turn.
class HouseAdView final : public AdScreen, Pinned {
public:
    /// How long a rewarded ad must be watched.
    static constexpr float videoSeconds = 5;

    HouseAdView();
    ~HouseAdView();

    void showBanner(Action clicked) override;
    void hideBanner() override;
    void showFullScreen(AdFormat format, Listener listener) override;

private:
    struct Banner;
    struct FullScreen;

    const HousePoster& nextPoster(size_t& turn) const { return posters_[turn++ % posters_.size()]; }
    void runCountdown(float seconds);
    void close();

    std::vector<HousePoster> posters_ = housePosters();
    size_t bannerTurn_ = 1;
    size_t fullScreenTurn_ = 0;
    std::unique_ptr<Banner> banner_;
    std::unique_ptr<FullScreen> fullScreen_;
    Listener listener_;
    float secondsLeft_ = 0;
};

/// The plinth at the foot of the screen that the banner lies on. It starts switched off.
Widget& addBannerStrip();

} // namespace brinkfall
