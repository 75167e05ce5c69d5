/*
 * Checks that the banner depends on its remote switch, that the layout makes room for it and takes
 * the room back, and that a slow or failing service delays it without losing it. The fixture
 * switches the banner on before the game starts, and the room is measured from the positions of
 * the game's buttons.
 */
#include "game/ads/banner_layout.h"
#include "game/machine/machine_script.h"
#include "support/ad_journey.h"

#include <algorithm>

namespace brinkfall {
namespace {

class Banner : public AdJourney {
protected:
    Banner() { configure(R"({"_BANNER_ACTIVE": 1})"); }

    /// How far the lowest of the game's own buttons is from the foot of the screen, in canvas pixels.
    float footRoom() {
        float lowest = 0;
        for (const Spot& button : player().buttons())
            if (button.name != "adBanner")
                lowest = std::max(lowest, button.position.y);
        // Positions are fractions of the height counted from the top: a lowest button at 0.9 on a
        // canvas 1000 high leaves 100.
        return (1 - lowest) * stage().canvas.size.y;
    }
};

TEST_F(Banner, HasRoomMadeForItUntilNoAdsIsOwned) {
    start();
    waitUntil([this] { return canClick("adBanner"); });
    wait(1);
    const float roomWithBanner = footRoom();
    EXPECT_GT(roomWithBanner, BannerBehaviourManager::bannerHeight + 55);
    EXPECT_EQ(machine().mainCamera->bottomMargin, BannerBehaviourManager::bannerHeight);

    // This flag hides the banner for a while and clearing it brings the banner back, whereas
    // removeADS below also takes the interstitial and the reserved room away.
    Estatica.b_OtherGameActionActived = true;
    wait(0.4);
    EXPECT_FALSE(canClick("adBanner"));
    Estatica.b_OtherGameActionActived = false;
    wait(0.4);
    EXPECT_TRUE(canClick("adBanner"));

    Estatica.removeADS = true;
    wait(0.4);
    EXPECT_FALSE(canClick("adBanner") || adPolicy().EstaListoInterestitial());
    EXPECT_LT(footRoom(), roomWithBanner - 100);
    EXPECT_EQ(machine().mainCamera->bottomMargin, 0);
}

TEST_F(Banner, NeedsTheRemoteSwitch) {
    // Replaces the configuration from the constructor, so it has to come before the start.
    configure("{}");
    startWithAds();
    wait(4);
    EXPECT_FALSE(canClick("adBanner"));
    EXPECT_EQ(machine().mainCamera->bottomMargin, 0);
    EXPECT_EQ(reported(R"("name":"Flow_bannerActivateFromFirebase False")"), 1);
}

TEST_F(Banner, WaitsForASlowServiceAndIsRetriedAfterAFailure) {
    boot();
    faults() = {.startHangs = true, .loadFails = {AdFormat::Banner}};
    waitUntilFree();
    wait(4);
    EXPECT_EQ(reported("Flow_44"), 0);
    faults().startHangs = false;
    wait(3.1);
    EXPECT_EQ(reported("load banner"), 1);
    faults() = {};
    // The retry falls between 11 and 15.5 seconds after the fault is cleared, hence the two
    // checks.
    wait(11);
    EXPECT_FALSE(canClick("adBanner"));
    wait(4.5);
    EXPECT_TRUE(canClick("adBanner"));
}

} // namespace
} // namespace brinkfall
