#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"

#include <memory>
#include <string>

namespace brinkfall {

struct QuestionView;

/// One answer, as it stands on its button.
struct QuestionGUI {
    std::string question;
    bool isCorrectOne = false;
};

/// The quiz: `Estatica.preguntaActual` with its three answers in random order. One answer decides.
struct CanvasQuestion {
    CanvasQuestion();
    ~CanvasQuestion();

    void buildQuestionPanel();

    void OpenQuestionPanel();
    void PaintQuestionPanel();
    /// The verdicts, right and wrong, on answer 0 to 2. They pay the prize, clear the stage and then run `done`.
    void AnimacionQuestionCorrecta(int button, Action done);
    void AnimacionQuestionIncorrecta(int button, Action done);
    /// Leaves the ending to the tutorial while that waits for an answer, and otherwise closes.
    void CloseQuestionGUI(bool right);
    /// Goes back to the machine, behind the curtain.
    void CloseQuestionGUI_FINAL();

    Widget* questionPanel = nullptr;

private:
    void chooseAnswer(int button, bool right);
    void judgeAnswer(int button, bool right);
    void flyTips(int tips);

    std::unique_ptr<QuestionView> quiz_;
    /// The Tips of the answer, owed from its verdict until they fly.
    int tipsOwed_ = 0;
};

} // namespace brinkfall
