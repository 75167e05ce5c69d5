/*
 * Starts a saved game with a chosen bank, lets time pass in play or away, and checks what the bank
 * holds afterwards. background() passes the time with the game still loaded, while quit() and
 * boot() pass it across a restart. A small gain is added silently; a larger one is shown on a
 * panel whose OK lets play go on.
 */
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

constexpr double minutes = 60;

// Without charms the bank refills to 40: a Counter every 30 s of play, or every 10 minutes away.
class Regeneration : public Journey {
protected:
    /// With a table on which nothing can be won.
    void startWith(int counters) {
        saveVeteran(0, {{"counterBank", counters}});
        start();
    }
};

TEST_F(Regeneration, PlayRefillsTheBankUpToTheLimit) {
    startWith(39);
    // Starting up has used about 3 of the first 30 seconds. Another 26 leave the timer just short
    // of paying, and the next 3 carry it past.
    EXPECT_TRUE(sees("in 0:27"));
    wait(26);
    EXPECT_EQ(state().counters, 39);
    wait(3);
    EXPECT_EQ(state().counters, 40);
    EXPECT_TRUE(sees("Full"));
}

TEST_F(Regeneration, ASmallGainComesWithoutAPanel) {
    startWith(0);
    // Only whole intervals pay: 29 minutes give 2 Counters, 9 give none. From 38 the gain stops at
    // 40, a bank of 90 is left as it is, and a clock set back takes nothing.
    const struct {
        int counters;
        double away;
        int expected;
    } cases[] = {{10, 29 * minutes, 12},
                 {10, 9 * minutes, 10},
                 {38, 500 * minutes, 40},
                 {90, 500 * minutes, 90},
                 {10, -500 * minutes, 10}};
    for (const auto& [counters, away, expected] : cases) {
        _Bank.counterBank = counters;
        player().background(away);
        EXPECT_EQ(state().counters, expected) << away;
        EXPECT_TRUE(state().free);
    }
}

TEST_F(Regeneration, TimeAwayIsPaidOnceWhereverTheClockIsSet) {
    // Only time beyond the furthest point already paid counts. In the last trip the first hour
    // pays 6, the step back nothing, and the next hour ends 30 minutes past the first and pays 3,
    // so 10 becomes 19.
    const struct {
        std::string_view trip;
        std::vector<double> aways;
        int expected;
    } cases[] = {{"an hour away", {60 * minutes}, 16},
                 {"set back 3 h for one start, then to an hour after the first", {-180 * minutes, 240 * minutes}, 16},
                 {"an hour ahead, half an hour back, an hour ahead", {60 * minutes, -30 * minutes, 60 * minutes}, 19}};
    for (const auto& [trip, aways, expected] : cases) {
        startWith(10);
        for (const double away : aways) {
            quit(away);
            boot();
            // A start either goes through or stops at the welcome panel, depending on the gain, so
            // either one must end this wait.
            waitUntil([this] { return state().started || canClick("panelWelcomeBackButtonOK"); });
            if (!state().started)
                click("panelWelcomeBackButtonOK");
            waitUntilFree();
        }
        EXPECT_EQ(state().counters, expected) << trip;
        quit();
    }
}

TEST_F(Regeneration, ALargeGainIsAnnouncedAndThenPlayGoesOn) {
    startWith(3);
    player().background(70 * minutes);
    wait(1);
    EXPECT_EQ(state().counters, 10);
    EXPECT_TRUE(sees("07"));
    EXPECT_TRUE(state().paused);

    click("panelWelcomeBackButtonOK");
    waitUntilFree();
    EXPECT_EQ(state().counters, 10);
}

TEST_F(Regeneration, TheWelcomePaysOnceHoweverOftenItsOKIsTapped) {
    startWith(3);
    player().background(70 * minutes);
    wait(1);
    const std::vector<Spot> buttons = player().buttons();
    const auto ok = std::ranges::find(buttons, "panelWelcomeBackButtonOK", &Spot::name);
    ASSERT_NE(ok, buttons.end());
    // The position was looked up once, so the later taps land on the same spot whether or not the
    // button still answers.
    for (int tap = 0; tap < 3; ++tap)
        player().tap(ok->position);
    waitUntilFree();
    wait(3);
    EXPECT_EQ(state().counters, 10);
    const std::string events = folder.read("analytics.jsonl");
    // The OK's first step and its last.
    for (const std::string step : {R"("name":"Flow_4")", R"("name":"Flow_7")"}) {
        int sent = 0;
        for (size_t at = 0; (at = events.find(step, at)) != events.npos; ++at)
            ++sent;
        EXPECT_EQ(sent, 1) << step;
    }
    quit();
    EXPECT_EQ(saved("counterBank"), StoredValue(10));
}

TEST_F(Regeneration, TheWelcomeHoldsTheStartAndItsGainSurvivesClosingOnIt) {
    startWith(3);
    quit(70 * minutes);
    boot();
    wait(5);
    EXPECT_TRUE(canClick("panelWelcomeBackButtonOK"));
    EXPECT_FALSE(state().started);
    // Closed without an OK. The 7 Counters already shown and 5 for these 50 minutes must both
    // arrive: 3 + 7 + 5 = 15.
    quit(50 * minutes);

    boot();
    click("panelWelcomeBackButtonOK");
    waitUntilFree();
    EXPECT_EQ(state().counters, 15);
}

TEST_F(Regeneration, APrizeInFlightIsSavedOnClosing) {
    startWith(50);
    canvas().EfectoCoinsCanvas(8, {0, 0}, {0, -800}, canvas().coinNormalMaterial);
    quit();
    EXPECT_EQ(saved("counterBank"), StoredValue(58));
}

} // namespace
} // namespace brinkfall
