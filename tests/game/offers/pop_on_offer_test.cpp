/*
 * Plays whole games with a simulated player to check the offers that pay a prize for watching a
 * video. Offers are opened three ways: by a code given to the canvas, by running out of counters,
 * and by the timer. Remote and saved values go in before the game starts, and simulated time is
 * then moved on so that each check falls just before or just after a moment of the countdown.
 * Results are read from the texts on screen, the play state, the machine's flags and the reported
 * events.
 */
#include "game/offers/pop_on_offer.h"

#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "support/ad_journey.h"
#include "support/captured_warnings.h"

#include <fmt/core.h>
#include <set>

namespace brinkfall {
namespace {

using testing::HasSubstr;

class PopOnOffer : public AdJourney {
protected:
    /// The countdown a second after an offer opens.
    static std::string aSecondIn() { return fmt::format("00:{:02}", _Popon._CLOSE_POPON_OFFER_TIME_SECONDS - 1); }

    /// The titles, less their common start, of many offers that the timer draws.
    std::set<std::string> drawnTitles() {
        constexpr std::string_view start = "WATCH POP ON OFFER : ";
        std::set<std::string> titles;
        // Forty draws make a missing title unlikely. If five titles were equally likely, one of
        // them would stay undrawn with a chance of 0.8^40, about 1 in 7500.
        for (int i = 0; i < 40; ++i) {
            // Cleared before each draw, so that what the last draw left in the flag cannot hold
            // back the next.
            _Drop.b_colaPoponEnProceso = false;
            adPolicy().ShowRandomPopOnOffer();
            wait(0.3);
            for (const std::string& text : player().texts())
                if (text.starts_with(start))
                    titles.insert(text.substr(start.size()));
        }
        return titles;
    }
};

TEST_F(PopOnOffer, CountsDownAndLeavesByItself) {
    startWithAds();
    _CanvasPopon.PopOnOfferPool(PopOnOfferCode::AfterWalls);
    wait(1.1);
    EXPECT_TRUE(sees("WATCH POP ON OFFER : CASCADE") && sees(aSecondIn()) && canClick("OkPopOnButton"));
    EXPECT_FALSE(state().paused);
    // With the 1.1 seconds above this makes the whole time plus 0.05, so the countdown stands at
    // zero but the offer is still there. The next 0.6 seconds take it away.
    wait(_Popon._CLOSE_POPON_OFFER_TIME_SECONDS - 1.05);
    EXPECT_TRUE(sees("00:00"));
    wait(0.6);
    EXPECT_FALSE(sees("WATCH POP ON OFFER") || canClick("OkPopOnButton"));
    EXPECT_EQ(reported(R"("ItemName":"CASCADE","ItemId":4,"ItemCategory":"PopOnOffer")"), 1);
}

TEST_F(PopOnOffer, PaysThePrizeThatItShowsOnlyAfterAWholeVideo) {
    configure(R"({"_POPONOFFER_COUNTERS_ADD": 15, "_POP_ON_SHOW_TOLERANCE": 3})");
    startWithAds();
    wait(3);
    // The broken-off video comes first, while no booster has run yet, so both machine flags must
    // still be false after it. The report count runs over both rounds: 0, then 1.
    for (const bool watched : {false, true}) {
        _CanvasPopon.PopOnOfferPool(PopOnOfferCode::AfterCascadeWalls);
        waitUntil([this] { return sees(aSecondIn()); });
        // The prize is drawn by the game, so it is read from the screen before the click and
        // decides which of the two flags must rise.
        const bool bouncer = std::ranges::count(player().texts(), "BOUNCER") > 0;
        const int before = state().counters;
        click("OkPopOnButton");
        watchVideoFor(watched ? 11 : 1);
        // The countdown stood still during the video, even through the eleven seconds of the whole
        // one.
        EXPECT_TRUE(sees(aSecondIn()));
        wait(2.5);
        EXPECT_TRUE(state().free && !canClick("OkPopOnButton"));
        EXPECT_EQ(state().counters >= before + 15, watched);
        EXPECT_EQ(machine().b_BouncerActivado, watched && bouncer);
        EXPECT_EQ(machine().b_MurosActivados, watched && !bouncer);
        EXPECT_EQ(reported("SelectContent"), int(watched));
    }
}

/// Running dry asks for an offer, and then the notice covers it: it stays dimmed, counting down, out of reach.
TEST_F(PopOnOffer, KeepsCountingOutOfReachBehindTheOutOfCountersNotice) {
    save({{"counterBank", 0}});
    startWithAds();
    // The limit of eight taps ends the loop even if the notice never comes, and the assertion
    // below then stops the test.
    for (int taps = 0; taps < 8 && !sees("OUT OF COUNTERS"); ++taps) {
        player().tap({0.5f, 0.3f});
        wait(0.5);
    }
    ASSERT_TRUE(sees("OUT OF COUNTERS"));
    EXPECT_TRUE(sees("WATCH POP ON OFFER : GIANT OR LONG PUSHER"));
    EXPECT_FALSE(canClick("OkPopOnButton"));
    const auto shownTime = [this] {
        for (const std::string& text : player().texts())
            if (text.starts_with("00:"))
                return text;
        return std::string();
    };
    const std::string before = shownTime();
    wait(2);
    EXPECT_NE(shownTime(), before);
    EXPECT_FALSE(canClick("OkPopOnButton"));
}

TEST_F(PopOnOffer, WaitsForAVideoAndDropsAnUnknownCode) {
    boot();
    // Set between the boot and the first free screen, so that no rewarded video is loaded when the
    // offers are asked for.
    faults().loadFails = {AdFormat::Rewarded};
    waitUntilFree();
    CapturedWarnings warnings;
    _CanvasPopon.PopOnOfferPool(PopOnOfferCode(99));
    EXPECT_THAT(warnings.take(), HasSubstr("99"));
    _CanvasPopon.PopOnOfferPool(PopOnOfferCode::OnePinLeft);
    wait(2);
    EXPECT_FALSE(sees("PIN LIGHTER"));
    // Loading works again and nobody asks a second time, so the offer seen below is the one that
    // was held back.
    faults() = {};
    wait(1);
    EXPECT_TRUE(sees("PIN LIGHTER"));
}

TEST_F(PopOnOffer, TheTimerRunsAgainFromItsOwnOfferAndLongerForASpender) {
    configure(R"({"_POP_ON_DELAY": 4, "_POP_ON_SHOW_TOLERANCE": 1, "_POP_ON_SPENDER_PLAYERS_TIME": 2})");
    startWithAds();
    prefs().setInt(keys::shopPurchases, 1);
    waitUntil([this] { return sees("WATCH POP ON OFFER"); }, 5);
    // The gap for a spender is 4 + 2 = 6 seconds: at 5.5 there is still one offer, at 6.2 there
    // are two.
    wait(5.5);
    EXPECT_EQ(reported("PresentOffer"), 1);
    wait(0.7);
    EXPECT_EQ(reported("PresentOffer"), 2);
}

TEST_F(PopOnOffer, TheTimerDrawsOnlyWhatTheLevelAllows) {
    using Titles = std::set<std::string>;
    saveVeteran(2);
    startWithAds();
    // Set at both levels, so the missing hammer at level 2 comes from the level and not from this
    // flag.
    _Popon.b_OfertaMartillosActivada = true;
    EXPECT_EQ(drawnTitles(), (Titles{"CASCADE", "GIANT OR LONG PUSHER"}));
    quit();
    saveVeteran(6);
    startWithAds();
    _Popon.b_OfertaMartillosActivada = true;
    EXPECT_EQ(drawnTitles(),
              (Titles{"CASCADE", "GIANT OR LONG PUSHER", "WALL OR BOUNCER", "1 RANDOM CHARM", "HAMMER"}));
}

} // namespace
} // namespace brinkfall
