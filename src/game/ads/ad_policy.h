#pragma once

#include "engine/core/action.h"

namespace brinkfall {

/// Decides when ads are shown.
class AdScript : Pinned {
public:
    AdScript();

    bool rewardedVideoIsReady() const;
    /// Shows a rewarded video and answers whether the reward was earned.
    void MuestraVideoReward(std::function<void(bool earned)> answer);
    /// Silences the game for an ad, or brings its sound back.
    void MuteaMusic(bool mute);

    // Each starts its timer afresh.
    void NoTouchScreenInterstitialAdSystem();
    void PopOnOfferSystem120Seconds();
};

} // namespace brinkfall
