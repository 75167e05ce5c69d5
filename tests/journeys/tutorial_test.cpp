/*
 * Plays the tutorial the way a player does and checks which page, phase and stored progress come
 * of it. A test writes a save, starts the game on it, waits for a page by its words and taps it
 * away, then looks at the live Tutorial_Manager, the canvas and the analytics log. The save and
 * the log outlast a quit, so quitting and starting again within one test shows what progress
 * survives a session. The save has to be written before the start, and saved values are read after
 * a quit.
 */
#include "game/kit/layers.h"
#include "game/levels/big_tip.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_clips.h"
#include "support/quiz_player.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

using Phase = Tutorial_Manager::Phase;
using testing::ElementsAre;

class Tutorial : public QuizPlayer {
protected:
    static Tutorial_Manager& tutorial() { return *Estatica._tutorial; }

    /// Waits for the page, and taps it away.
    void read(std::string_view words) {
        // The pages share one button name, so the words tell which page is up; waiting for the
        // button alone could dismiss the wrong one.
        waitUntil([&] { return sees(words) && canClick("tutorialButton"); });
        // A page must hold the game: it is paused, and a button behind the page takes no tap.
        EXPECT_TRUE(state().paused) << words;
        EXPECT_FALSE(canClick("settingsButton")) << words;
        click("tutorialButton");
    }

    /// On an empty table, at this phase, with these later phases taken.
    void startAt(int phase, const std::string& taken = "") {
        // Phases are stored as numbers, the later lessons already taken as JSON such as
        // {"Items":[4,8]}.
        saveVeteran(3, {{"indexTutorial", phase}, {"tutorialesNoLinealesCompletos", taken}});
        start();
    }

    // A lesson that ends must give the machine back: one tap on the glass drops exactly one
    // counter, and the shop button answers. The count is read only after the wait, so earlier
    // drops do not disturb it.
    void expectPlayable() {
        waitUntilFree();
        const int dropped = state().dropped;
        player().tap(target("glass"));
        EXPECT_EQ(state().dropped, dropped + 1);
        EXPECT_TRUE(canClick("shopButton"));
    }

    /// The marks that light parts of the machine.
    static int litMarks() {
        return int(std::ranges::count_if(tutorial().objetoTutorial3D->children(),
                                         [](const auto& mark) { return mark->active; }));
    }

    // True only while a cheer's animation runs, so a caller has to ask frame by frame or it may
    // miss a short one.
    static bool cheers() {
        return std::ranges::any_of(canvas().counters, [](const Widget* cheer) { return cheer->animation.isPlaying(); });
    }

    int eventsNamed(const std::string& name) const {
        const std::string log = folder.read("analytics.jsonl");
        int count = 0;
        // The search includes the quotes, so a longer name that merely contains this one is not
        // counted. Stepping one character on keeps find from returning the same place again.
        for (size_t at = 0; (at = log.find('"' + name + '"', at)) != log.npos; ++at)
            ++count;
        return count;
    }
};

TEST_F(Tutorial, ANewPlayerIsLedFromTheWinZoneToTheFirstTips) {
    boot();
    read("Push Counters into the Win Zone");
    read(fmt::format("Tip {} or more at once", _Bigtip._NUMBER_BIG_TIP));
    click("tutorialButton"); // A tap too many must not skip the next lesson.
    read("Tip this to play The Big Question!");
    click("tutorialGlassButton");
    EXPECT_TRUE(sees("Tap here to drop your Counters!"));
    waitUntil(
        [this] {
            // The condition plays while it waits: whenever the game is free it taps once more,
            // until the question panel can be answered. That can take many drops, hence the limit
            // of 90.
            if (state().free)
                player().tap({0.4f, 0.27f});
            return canClick("questionPanelbotones[0]");
        },
        90);
    answer(true);
    click("tutorialTipsButton");
    EXPECT_TRUE(sees("You won 2 Tips!"));
    // Past 3 the opening phases are over; the tests of the later lessons start from 4.
    waitUntil([] { return tutorial().indexTutorial > 3; });
    EXPECT_FALSE(canvas().questionPanel->active);
    EXPECT_EQ(eventsNamed("TutorialBegin"), 1);
}

TEST_F(Tutorial, ATapBesideTheMessageShowsWhereToTap) {
    boot();
    waitUntil([this] { return sees("Push Counters") && canClick("tutorialButton"); });
    const int dropped = state().dropped;
    const auto* button =
        dynamic_cast<const Button*>(labelThatReads("Next", layer(Layer::Tutorial))->parent()->parent());
    // The label sits two levels below its button. If that nesting changes, the cast gives null and
    // the test stops here instead of reading through it.
    ASSERT_TRUE(button);
    // Checked before the tap, so that the nudge seen afterwards can be put down to it.
    EXPECT_FALSE(button->animation.isPlaying(tutorial_clips::nudge));
    player().tap({0.5f, 0.3f});
    EXPECT_TRUE(button->animation.isPlaying(tutorial_clips::nudge));
    EXPECT_EQ(state().dropped, dropped);
    EXPECT_TRUE(sees("Push Counters"));
}

TEST_F(Tutorial, EachPageLightsOnlyWhatItSpeaksOf) {
    // The page without a mark stands between two that have one, so a mark left lit from the page
    // before shows up as a wrong count.
    const struct {
        std::string_view words;
        int marks;
    } pages[] = {{"Push Counters into the Win Zone", 1}, {"Big Tip bonus", 0}, {"Tip this to play", 1}};
    boot();
    for (const auto& page : pages) {
        waitUntil([&] { return sees(page.words) && canClick("tutorialButton"); });
        EXPECT_EQ(litMarks(), page.marks) << page.words;
        click("tutorialButton");
    }
}

TEST_F(Tutorial, OnlyTheRunsThatThePlayersDropsMakeAreCheered) {
    boot();
    waitUntil([this] { return sees("Push Counters") && state().won > 0; });
    // The opening heap has tipped a run by itself, whose cheer would come a little later.
    bool cheered = false;
    // 180 frames of 1/60 second make 3 seconds, looked at one by one so that no short cheer slips
    // through.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        cheered |= cheers();
        wait(1. / 60);
    }
    EXPECT_FALSE(cheered);

    quit();
    startAt(4);
    // A cascade dropped over the tray must be cheered, or the silence above would prove nothing.
    _Drop.Soltar(overTray, CounterDrop::Cascade);
    waitUntil(cheers, 5);
}

TEST_F(Tutorial, QuittingInAnOpeningPhaseComesBackToIt) {
    // One row for each phase. Quitting on a row's first page and booting again must bring that
    // page back, and reading the whole row leads to the next phase.
    const std::vector<std::string> lessons[] = {
        {"Push Counters", "Big Tip bonus"}, {"Tip this to play"}, {"Tap here to drop"}};
    saveVeteran(0, {{"indexTutorial", 0}});
    saveNoTable();
    boot();
    for (const auto& pages : lessons) {
        waitUntil([&] { return sees(pages[0]); });
        quit();
        boot();
        for (const std::string& page : pages)
            read(page);
    }
    waitUntil([] { return tutorial().fase == Phase::QOTD; });
}

TEST_F(Tutorial, TheSecondWrongAnswerMovesOnEvenAfterAQuit) {
    startAt(3);
    // The first wrong answer leaves the phase at 3, the second moves it to 4. The quit between
    // them shows that the first is remembered across sessions.
    for (const int phaseAfter : {3, 4}) {
        tipIntoTray(SpecialCounterKind::Question);
        answer(false);
        expectPlayable();
        quit();
        EXPECT_EQ(saved("indexTutorial"), StoredValue(phaseAfter));
        start();
    }
}

TEST_F(Tutorial, EachLaterLessonIsShownOnceAndHandsTheMachineBack) {
    startAt(4);
    wait(3);
    const struct {
        Action cause;
        std::vector<std::string> pages;
    } lessons[] = {
        {[] { machine().franja2Pins[4].ActivatePinWithBoost(); }, {"Light up all the Pins", "after 30 seconds"}},
        {[] { _Drop.SoltarCharm(CharmColor::Blue); }, {"You got a charm!"}},
        {[] { machine().CheckLevelUp(31); }, {"toward your XP", "Level up for special prizes!"}},
        {[] { _Drop.SoltarCharmNoGUI(1, CharmColor::Green, overTray); }, {"You won a charm!"}},
    };
    for (const auto& lesson : lessons) {
        lesson.cause();
        for (const std::string& page : lesson.pages)
            read(page);
        expectPlayable();
        // The same cause once more: a lesson already taken must not show its page again.
        lesson.cause();
        wait(2);
        EXPECT_FALSE(sees(lesson.pages[0]));
    }
    EXPECT_EQ(eventsNamed("TutorialComplete"), 1);

    machine().PinLighterBoost();
    read("Select a Pin to light up");
    waitUntilFree();
    player().tap(target("pin"));
    EXPECT_FALSE(machine().b_enablePinTouch);
    quit();
    // The list keeps the order in which the lessons were taken and is not sorted: 8, the charm
    // that was won, came before 7, the choice of a pin.
    EXPECT_EQ(saved("tutorialesNoLinealesCompletos"), StoredValue(R"({"Items":[4,5,6,8,7]})"));
}

TEST_F(Tutorial, ThePinLessonSaysHowLongThePinsStayLit) {
    configure(R"({"_PIN_LIGHTS_GO_OUT_AFTER": 12})");
    startAt(4);
    wait(3);
    PinScript& pin = machine().franja2Pins[4];
    pin.ActivatePinWithBoost();
    read("Light up all the Pins");
    read("after 12 seconds");
    waitUntilFree();
    // 10 seconds fall short of the configured 12 and the 3 more make 13, so the pin must go out
    // between the two checks.
    wait(10);
    EXPECT_TRUE(pin.ledOn);
    wait(3);
    EXPECT_FALSE(pin.ledOn);
}

TEST_F(Tutorial, ALessonWaitsForThePanelOrTheLessonBeforeIt) {
    startAt(4);
    click("menuCollectionButton");
    wait(1);
    tutorial().tutorialLevelUp();
    tutorial().tutorialPines(1);
    wait(2);
    EXPECT_FALSE(canClick("tutorialButton"));
    // Of the two lessons asked for behind the open panel only the first is noted as taken.
    EXPECT_THAT(tutorial().tutorialesNoLinealesCompletos, ElementsAre(Phase::levelUp));

    click(player().buttons().back().name);
    read("toward your XP");
    // Asked for between the two pages of the level lesson, so it has to wait until the second has
    // been read.
    tutorial().tutorialTipCharm();
    read("Level up for special prizes!");
    read("You won a charm!");
    expectPlayable();
}

TEST_F(Tutorial, ACharmLessonWithoutACharmBringsTheMessagesBack) {
    startAt(4);
    // Read before the lesson moves the pool, as the place it must return to although no page is
    // ever tapped away.
    const Vec2 home = canvas().padreMensajesPool->toCanvas();
    tutorial().tutorialFirstCharm();
    wait(1);
    EXPECT_NE(canvas().padreMensajesPool->toCanvas(), home);
    expectPlayable();
    EXPECT_EQ(canvas().padreMensajesPool->toCanvas(), home);
}

TEST_F(Tutorial, AResetBeginsAgainOnceTheScreenIsFree) {
    // A late phase and two lessons taken, so that the reset has both to clear.
    startAt(8, R"({"Items":[4,8]})");
    machine().PauseGame();
    tutorial().reinicia();
    wait(4);
    EXPECT_FALSE(sees("Push Counters"));
    machine().ResumeGame();
    read("Push Counters");
    read("Big Tip bonus");
    wait(1);
    expectPlayable(); // No question counter lies on the table.
    EXPECT_EQ(tutorial().fase, Phase::counter_QOTD);
    EXPECT_THAT(tutorial().tutorialesNoLinealesCompletos, testing::IsEmpty());
    EXPECT_EQ(eventsNamed("TutorialBegin"), 0);
}

TEST_F(Tutorial, MalformedProgressStartsAfreshAndLosesNothingElse) {
    // A number below zero, a text in place of a number, a list cut short, and a well-formed list
    // with a 9 that is refused. After each the phase is 0 and the list empty, while the level from
    // the same save stays 3.
    const StoredValues faults[] = {{{"indexTutorial", -2}},
                                   {{"indexTutorial", "four"}},
                                   {{"tutorialesNoLinealesCompletos", R"({"Items":[4,)"}},
                                   {{"tutorialesNoLinealesCompletos", R"({"Items":[4,9]})"}}};
    for (const StoredValues& fault : faults) {
        saveVeteran(3, fault);
        start();
        EXPECT_EQ(tutorial().indexTutorial, 0);
        EXPECT_THAT(tutorial().tutorialesNoLinealesCompletos, testing::IsEmpty());
        EXPECT_EQ(state().level, 3);
        quit();
    }
}

} // namespace
} // namespace brinkfall
