#pragma once

#include "game/kit/animated_widgets.h"
#include "game/kit/buttons.h"

#include <vector>

namespace brinkfall {

inline constexpr int answerCount = 3;

struct AnswerView {
    TextButton row;
    Image& ring; ///< Fills around its letter while the choice can still be changed.
    Widget& cover;
};

/// What a right or a wrong answer lights up: a mark over the question, one on the answer, and a frame around each.
struct VerdictMarks {
    Widget* root = nullptr;
    Widget* onAnswer = nullptr;
    Hue hue{};
};

/// The quiz's stage. It starts switched off.
struct QuestionView : Pinned {
    QuestionView();

    void slideIn();
    void slideOut(Action gone);
    void clearMarks();
    void showChoice(int button);
    void showVerdict(const VerdictMarks& marks, int button);
    void showPrize(int tips);

    Widget* root = nullptr;
    Widget* tipBank = nullptr; ///< Where the won Tips land.

    Widget* questionPanelMedio = nullptr;         ///< The middle: the question and its answers.
    Widget* questionPanelTopDesacierto = nullptr; ///< The question's board; its clip shakes it.
    Label* questionPanelPregunta = nullptr;       ///< The question.
    std::vector<AnswerView> answers;

    Widget* questionPanelAbajo = nullptr; ///< The foot: the prize.
    AgrandaAnim* prize = nullptr;
    Label* questionPanelPrizeText = nullptr;
    Widget* questionPanelMonedaPremio = nullptr; ///< The Tip beside it.
    Widget* prizeAmount = nullptr;               ///< Both, which leave the box with the last Tip that flies off.

    VerdictMarks questionPanelAsiertosPanel;    ///< For a right answer...
    VerdictMarks questionPanelDesasiertosPanel; ///< ...and a wrong one.
    // The verdict in words, seen while its clip plays.
    Widget* QOTD_correct = nullptr;
    Widget* QOTD_incorrect = nullptr;

private:
    void buildStage();
    void buildBoard();
    void buildPrize();
    void buildVerdicts();

    Widget* emblem_ = nullptr;
};

} // namespace brinkfall
