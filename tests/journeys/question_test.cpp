/*
 * Opens the daily question by tipping its piece into the tray, then checks judging, payment, the
 * order of the questions and how the texts fit. A stored index picks the question, and it moves on
 * when a question is taken, returning to 0 after 365. Configured prizes must be set before open(),
 * which starts the game.
 */
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "platform/paths.h"
#include "support/quiz_player.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

using testing::HasSubstr;
using testing::Not;

class Quiz : public QuizPlayer {
protected:
    // `more` adds to the save, mostly to choose the question's index. Returns only when the
    // answers can be tapped and a further second has passed.
    void open(const StoredValues& more = {}) {
        saveVeteran(3, more);
        save({{"gamePhysics", ""}});
        start();
        tipIntoTray(SpecialCounterKind::Question);
        waitUntil([this] { return canClick("questionPanelbotones[0]"); });
        wait(1);
    }
};

TEST_F(Quiz, OnlyTheLastAnswerTappedIsJudgedAndARightOnePaysInFull) {
    configure(R"({"_QUESTION_PRIZE_DEF_1": 12})");
    open();
    EXPECT_TRUE(sees(Estatica.questions[1].question));
    EXPECT_THAT(player().texts(), testing::Contains("12"));
    EXPECT_TRUE(state().paused);
    const int tips = state().tips;

    answer(false);
    // Each tap starts the wait for judgement afresh. The check at 1.3 seconds after the second tap
    // is 2.5 after the first, by when the wrong answer would have been judged; half a second later
    // the right one has been.
    wait(1.2);
    answer(true);
    wait(1.3);
    EXPECT_TRUE(canClick("questionPanelbotones[0]")) << "the ring starts again";
    wait(0.5);
    EXPECT_TRUE(sees("CORRECT!"));
    EXPECT_FALSE(canClick("questionPanelbotones[0]"));

    waitUntilFree();
    EXPECT_EQ(state().tips, tips + 12);
    quit();
    EXPECT_THAT(folder.read("analytics.jsonl"),
                HasSubstr(R"({"VirtualCurrencyName":"TIP","Value":12,"SendDescription":"player wins tips in QOTD")"));
    // Question 1 was asked, so the stored index already names the next.
    EXPECT_EQ(saved("IndexPreguntaActual"), StoredValue(2));
    EXPECT_EQ(saved("aday"), StoredValue(1));
    EXPECT_EQ(saved("amonth"), StoredValue(3));
}

TEST_F(Quiz, AWrongAnswerPaysNothingAndTheBankWrapsRound) {
    open({{"IndexPreguntaActual", 365}});
    EXPECT_TRUE(sees(Estatica.questions[365].question));
    const int tips = state().tips;
    machine().LlamarPreguntaDelDia(); // Refused: it must not take a second question.
    answer(false);
    waitUntilFree();
    EXPECT_EQ(state().tips, tips);
    EXPECT_THAT(folder.read("analytics.jsonl"), Not(HasSubstr("QOTD")));

    // Shows that the refused call used up nothing: had it taken question 0, question 1 would come
    // now.
    tipIntoTray(SpecialCounterKind::Question);
    waitUntil([this] { return sees(Estatica.questions[0].question); });
    wait(1);
    // The buttons were shut when the last answer was judged, so the next question must open all
    // three again.
    for (const char* button : {"questionPanelbotones[0]", "questionPanelbotones[1]", "questionPanelbotones[2]"})
        EXPECT_TRUE(canClick(button)) << button;
}

TEST_F(Quiz, AnIndexOutsideTheBankStartsAgain) {
    open({{"IndexPreguntaActual", 366}});
    EXPECT_TRUE(sees(Estatica.questions[0].question));
    quit();
    // Index 366 lies one past the end; question 0 is asked in its place and 1 is stored, as if 0
    // had been the index all along.
    EXPECT_EQ(saved("IndexPreguntaActual"), StoredValue(1));
}

TEST_F(Quiz, APrizeOfSeveralDigitsIsShownWholeAndLegible) {
    for (const int prize : {12, 150, 1500}) {
        configure(fmt::format(R"({{"_QUESTION_PRIZE_DEF_1": {}}})", prize));
        open();
        // Looks for the prize as the player reads it, with its thousands separator, so a label cut
        // short or wrapped by hand would not be found.
        const Label* shown = labelThatReads(withThousands(prize));
        ASSERT_TRUE(shown) << prize;
        EXPECT_THAT(player().crampedTexts(), Not(testing::Contains(shown->text)));
        // Ends the round so that the next open() starts with the next prize.
        quit();
    }
}

TEST_F(Quiz, EveryQuestionAndAnswerFitsItsBoxInLargeType) {
    open();
    Fonts fonts(findAssets() + "/fonts");
    // The labels on show lend their style and extent, so every text in the bank is measured
    // against the real boxes without being asked. The first answer's label serves for all three
    // answers.
    const Label& board = *labelThatReads(Estatica.preguntaActual.question);
    const Label& button = *labelThatReads(Estatica.preguntaActual.a1);
    for (const Question& entry : Estatica.questions) {
        // layOutText picks the size at which the text fits, so a long new question fails here when
        // it would have to shrink below 48.
        EXPECT_GE(layOutText(fonts, entry.question, board.style, board.extent()).size, 48) << entry.question;
        for (const std::string& text : {entry.a1, entry.a2, entry.a3})
            EXPECT_GE(layOutText(fonts, text, button.style, button.extent()).size, 40) << text;
    }
}

} // namespace
} // namespace brinkfall
