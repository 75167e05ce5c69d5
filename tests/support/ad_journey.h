#pragma once

#include "game/ads/ad_policy.h"
#include "game/state/services.h"
#include "platform/desktop/house_ads.h"
#include "platform/platform.h"
#include "support/journey.h"

namespace brinkfall {

/// A journey of a veteran that can make the ads fail, and reads what analytics heard of them.
class AdJourney : public Journey {
protected:
    AdJourney() { saveVeteran(8); }

    static HouseAds::Faults& faults() { return dynamic_cast<HouseAds&>(*platform().ads).faults; }

    void startWithAds() {
        start();
        waitUntil([] { return adPolicy().EstaListoVideoReward() && adPolicy()._hyperBidManager.interstitial; });
    }

    void watchVideoFor(double seconds) {
        waitUntil([this] { return canClick("adClose"); });
        wait(seconds);
        click("adClose");
        wait(0.2);
    }

    /// How often the analytics file holds these words.
    int reported(std::string_view words) {
        platform().analytics->flush();
        const std::string file = folder.read("analytics.jsonl");
        int count = 0;
        for (size_t at = file.find(words); at != file.npos; at = file.find(words, at + 1))
            ++count;
        return count;
    }
};

} // namespace brinkfall
