/*
 * Plays whole journeys with rewarded videos and interstitials, injecting faults into the ad
 * service and reading the outcome from the answers given, the game's state and the reported
 * analytics. One fixture records what the reward callbacks are told, the other configures a short
 * idle delay so that leaving the screen alone brings up an interstitial or a sale. Time passes
 * through explicit waits, so the order of faults, requests and waits decides what a test sees.
 */
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/stored_keys.h"
#include "support/ad_journey.h"

namespace brinkfall {
namespace {

using testing::ElementsAre;

class RewardedVideo : public AdJourney {
protected:
    void ask() {
        // The callback ends the ad itself through returnFromAd, so a second answer to the same
        // request would show up as an extra element in answers.
        adPolicy().MuestraVideoReward([this](bool earned) {
            answers.push_back(earned);
            adPolicy().returnFromAd();
        });
    }

    void askWhenReady() {
        // Waits for a loaded video first, because a request made without one is answered with
        // false.
        waitUntil([] { return adPolicy().EstaListoVideoReward(); }, 1);
        ask();
    }

    std::vector<bool> answers;
};

TEST_F(RewardedVideo, HoldsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    save({{"MusicOn", 1}});
    startWithAds();
    ask();
    wait(0.1);
    EXPECT_TRUE(sees("more to play in this game") && sees("Reward in 5"));
    EXPECT_TRUE(state().paused && Estatica.b_EstaViendoAds);
    EXPECT_EQ(machine().musicSystem.volume(), 0);
    click("adPoster");
    // 4.6 seconds fall short of the five that the poster announces and 5.1 below go just past
    // them, which gives the false and then the true in answers.
    watchVideoFor(4.6);
    EXPECT_GT(machine().musicSystem.volume(), 0);

    askWhenReady();
    watchVideoFor(5.1);
    // Closed within two seconds of the last one.
    askWhenReady();
    watchVideoFor(0.1);
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    // The session's count covers unpaid videos too, so it reads 3 although one answer is true.
    EXPECT_EQ(prefs().getInt(keys::videosThisSession), 3);
    EXPECT_EQ(reported(R"("type":1,"adUnit":"rewardAd")"), 1);
}

TEST_F(RewardedVideo, AnswersOnceHoweverTheServiceMisbehaves) {
    startWithAds();
    // The reward comes after the close here, so the first close must not settle the answer as
    // false, and the second must not add another.
    faults() = {.closesTwice = true, .rewardsAfterClose = true};
    ask();
    watchVideoFor(5.1);
    EXPECT_THAT(answers, ElementsAre(true));

    faults() = {.showFails = true};
    askWhenReady();
    // Set after the request, so that its video could still load and the load that follows is the
    // one that fails.
    faults().loadFails = {AdFormat::Rewarded};
    wait(1);
    EXPECT_EQ(reported(R"("action":"play rewarded video")"), 1);
    EXPECT_EQ(reported(R"("action":"load rewarded video")"), 1);

    faults() = {};
    // Nothing is loaded at this point, so the answer is false, but a video is ready again within
    // the second that follows.
    ask();
    wait(1);
    EXPECT_THAT(answers, ElementsAre(true, false, false)) << "none was loaded";
    EXPECT_TRUE(adPolicy().EstaListoVideoReward());
}

TEST_F(RewardedVideo, AFailedLoadIsRetriedOnlyAsOftenAsAllowed) {
    boot();
    faults().loadFails = {AdFormat::Rewarded, AdFormat::Interstitial};
    waitUntil([this] { return reported("load interstitial") == 1; });
    // Set by hand once the first interstitial failure is in. The 31 seconds then show that
    // retrying stops: three rewarded failures in total, and still one for the interstitial.
    Estatica._hyperBidEvents->countRetrys = 1;
    adPolicy()._hyperBidManager.retryVideoNow();
    wait(31);
    EXPECT_EQ(reported("load rewarded video"), 3);
    EXPECT_EQ(reported("load interstitial"), 1);
}

TEST_F(RewardedVideo, IsSkippedInDevelopment) {
    folder.write("settings.json", R"({"skipAds": true})");
    startWithAds();
    ask();
    // The reward is granted without a video, so no wait is needed between the request and the
    // answer.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(adPolicy().EstaListoInterestitial());
}

class IdleAd : public AdJourney {
protected:
    // The ad is due after three seconds without a touch, which is why the idle waits last 3.2.
    IdleAd() { configure(R"({"_INTERSTITIAL_ADS_DELAY_NOT_TOUCHED_SCREEN": 3})"); }

    /// Touches the screen where nothing is, then leaves it alone.
    void idle() {
        player().tap({0.01f, 0.01f});
        wait(3.2);
    }
};

TEST_F(IdleAd, ComesOnceTheScreenIsLeftAloneAndGivesTheMachineBack) {
    startWithAds();
    // A finger held down counts as touching: four seconds go by without an ad, and the delay runs
    // from the release.
    player().press({0.01f, 0.01f});
    wait(4);
    EXPECT_FALSE(canClick("adClose"));
    adPolicy()._hyperBidManager.precargaInterestitial(); // Must not lose the one that is loaded.
    faults().closesTwice = true;
    player().release();
    wait(3.2);
    EXPECT_TRUE(state().paused);
    click("adContinue");
    wait(0.5);
    EXPECT_TRUE(state().free && adPolicy().EstaListoInterestitial());
    EXPECT_EQ(Estatica.adInteresShowTimes, 2);
    EXPECT_EQ(reported(R"("ImpressionTracked","params":{"type":2)"), 1);
}

TEST_F(IdleAd, KeepsAwayFromAPausedMachineAndSurvivesAFailedShow) {
    startWithAds();
    machine().PauseGame();
    idle();
    EXPECT_EQ(reported(R"("ImpressionTracked","params":{"type":2)"), 0);
    EXPECT_TRUE(adPolicy().EstaListoInterestitial());
    machine().ResumeGame();
    faults().showFails = true;
    idle();
    // The failed show is expected as one "load interstitial" report, and it must still leave the
    // game free.
    EXPECT_EQ(reported("load interstitial"), 1);
    EXPECT_TRUE(state().free);
}

TEST_F(IdleAd, AlternatesWithTheSales) {
    startWithAds();
    wait(2); // What hangs over the brink has fallen.
    Estatica.b_CharmGotInLast10Seconds = true;
    idle();
    EXPECT_TRUE(canvas().InterstialSales2->active);
    // Each idle spell counts, even one that finds the screen taken.
    for (const int expected : {0, 1, 2, 2}) {
        // Checked before each call: the count is 0 after the sale, 1 and 2 after the next two
        // calls, and still 2 after the third.
        EXPECT_EQ(Estatica.adInteresShowTimes, expected);
        adPolicy().NoTouchScreenInterstitialAdSystem();
        wait(3.2);
    }
}

TEST_F(IdleAd, ASaleStandsInForOneThatDidNotLoad) {
    boot();
    faults().loadFails = {AdFormat::Interstitial};
    waitUntil([this] { return reported("load interstitial") == 1; });
    // Cleared as soon as the first load has failed, so that the sale appears for that failure
    // while a later load can succeed.
    faults() = {};
    waitUntil([] { return canvas().InterstialSales1->active || canvas().InterstialSales2->active; }, 6);
    wait(0.1);
    EXPECT_TRUE(adPolicy().EstaListoInterestitial());
}

} // namespace
} // namespace brinkfall
