/*
 * Checks when the game asks the player to share or to rate it, and what each answer leads to. The
 * level list and the feedback link are tried directly, the rest in a running game where events are
 * fed in by hand and the prompt's buttons are clicked. How often and how soon the rating is asked
 * again hangs on saved values, so several tests start from a prepared save or restart the game.
 */
#include "game/prompts/level_prompts.h"
#include "game/prompts/rating.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "support/captured_warnings.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

using namespace testing;
using QV::Prefs;

TEST(LevelList, MatchesWholeNumbersAndSkipsBadItems) {
    for (const int level : {3, 20})
        EXPECT_TRUE(_Rate.EvaluarRateShare("3-20", level));
    // Each of these would match if the list were searched as text or its dash ignored: 2 is part
    // of 20, and 320 is both items joined.
    for (const int level : {2, 30, 320})
        EXPECT_FALSE(_Rate.EvaluarRateShare("3-20", level));
    EXPECT_FALSE(_Rate.EvaluarRateShare("", 0));
    // Skips the word, the empty items and a number too large for a 32-bit int, and still finds the
    // 7.
    EXPECT_TRUE(_Rate.EvaluarRateShare("-x--99999999999-7-", 7));
}

TEST(FeedbackMail, IsEncoded) {
    QV::Vostrel rating;
    rating.toEmail = "us@localhost";
    rating.subject = "A+B & C";
    rating.text = "Hi!\n";
    rating.includeGivenRating = true;
    // The plus sign must be escaped and spaces must be %20, as a mail link does not read a plus as
    // a space. The given rating is added to the subject.
    EXPECT_EQ(rating.feedbackLink(), "mailto:us@localhost?subject=A%2bB%20%26%20C%20%5b0%20Stars%5d&body=Hi!%0a");
}

class Prompts : public Journey {
protected:
    void begin(const StoredValues& stored = {}) {
        saveVeteran(1, stored);
        start();
        // Set once the game is running. One second is short enough for the 1.6 that
        // `ratingIsAsked` waits.
        Estatica.timeDelayRatePopUp = Estatica.timeDelaySharePopUp = 1;
    }

    // Each call feeds in one event, so calling it changes the count that later calls depend on. It
    // also checks that the game is paused exactly when the prompt is up.
    bool ratingIsAsked() {
        _Rate.EvaluarRate(2);
        wait(1.6);
        EXPECT_EQ(state().paused, canClick("enjoyButton"));
        return canClick("enjoyButton");
    }
};

TEST_F(Prompts, SharingWaitsForAFreeScreenAndIsAskedUntilDone) {
    begin();
    EXPECT_FALSE(_Sharecontroller.EvaluarShare(4));
    EXPECT_TRUE(_Sharecontroller.EvaluarShare(3));
    // The open settings hold the prompt back. It comes only after they are closed, and
    // `shareClose` can then be clicked.
    click("settingsButton");
    wait(2);
    EXPECT_FALSE(sees("TELL A FRIEND"));
    click("settingsClose");
    click("shareClose");
    EXPECT_TRUE(state().free);

    _Sharecontroller.EvaluarShare(7);
    click("shareButton");
    click("linkNoticeButton");
    EXPECT_THAT(folder.read("sharedimg.png"), StartsWith("\x89PNG"));
    EXPECT_THAT(folder.read("analytics.jsonl"), HasSubstr(R"("SelectShare","params":{"Level":2,"Score":)"));
    _Sharecontroller.EvaluarShare(11);
    wait(2);
    EXPECT_TRUE(state().free);
}

TEST_F(Prompts, LaterPostponesAndRateEndsTheAsking) {
    folder.write("settings.json", R"({"storeUrl": "https://localhost/store"})");
    begin();
    ASSERT_TRUE(ratingIsAsked());
    click("enjoyButton");
    click("laterButton");
    EXPECT_FALSE(ratingIsAsked());
    // The event that came during the postponement was counted too, though it asked nothing.
    EXPECT_EQ(prefs().getInt(Prefs::EVENT_COUNT), 2);

    quit(3600);
    begin();
    ASSERT_TRUE(ratingIsAsked());
    click("enjoyButton");
    wait(0.5);
    EXPECT_TRUE(state().paused);
    // The button cannot be used until a star is chosen.
    EXPECT_FALSE(canClick("rateButton"));
    click("stars[3]");
    click("rateButton");
    wait(0.5);
    EXPECT_TRUE(sees("https://localhost/store"));
    click("linkNoticeButton");
    EXPECT_FALSE(ratingIsAsked());
}

TEST_F(Prompts, OnlyEverySoManyEventsAskAndEveryWayOutResumes) {
    // The saved rating and count belong to version 0.9 and no longer hold. Had the 5 been carried
    // on, the first event would be the sixth and would ask at once; instead the first is silent
    // and the second asks.
    begin({{"QV_VL_Rated", 1}, {"QV_VL_AppVersion", "0.9"}, {"QV_VL_EventCount", 5}});
    _Vostrel.customEventCount = 2;
    for (const char* wayOut : {"enjoyClose", "noEnjoyButton"}) {
        EXPECT_FALSE(ratingIsAsked());
        ASSERT_TRUE(ratingIsAsked());
        click(wayOut);
        EXPECT_FALSE(state().paused);
    }
    EXPECT_EQ(prefs().getInt(Prefs::POSTPONED), 1);
}

TEST_F(Prompts, ADamagedPostponementIsNamedAndIsLongOver) {
    // A time that cannot be read must not silence the prompt for good: the postponement counts as
    // over.
    begin({{"QV_VL_Postponed", 1}, {"QV_VL_PostponeTime", "soon"}});
    CapturedWarnings warnings;
    EXPECT_TRUE(ratingIsAsked());
    EXPECT_THAT(warnings.take(), HasSubstr("\"QV_VL_PostponeTime\""));
}

TEST_F(Prompts, WithoutAConnectionTheEventDoesNotCount) {
    folder.write("settings.json", R"({"offline": true})");
    begin();
    EXPECT_FALSE(ratingIsAsked());
    EXPECT_EQ(prefs().getInt(Prefs::EVENT_COUNT), 0);
}

} // namespace
} // namespace brinkfall
