/*
 * Runs the quiz from the painted question to the return to the machine. A tap starts a ring, the
 * full ring calls judgeAnswer, and the verdict's timeline flies the Tips, slides the stage away
 * and ends in CloseQuestionGUI. Estatica.answeredQuestions counts the wrong answers since the last
 * painting and so picks the prize. The reward is owed at every moment: first as the counter, then
 * as tipsOwed_, then by the flight.
 */
#include "game/question/question_panel.h"

#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/question/question_view.h"
#include "game/side_games/launch.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "game/tutorial/tutorial.h"

namespace brinkfall {
namespace {

constexpr float ringSeconds = 1.5f;
constexpr float secondsPerTip = 0.1f;
constexpr float settleSeconds = 1;

// correctAnswer counts from 1, so 3 marks a3 at index 2; a number outside 1 to 3 makes at() throw.
// The mark is set before the shuffle so that it travels with its text.
std::array<QuestionGUI, answerCount> shuffledAnswers(const Question& question) {
    std::array<QuestionGUI, answerCount> answers{{{question.a1}, {question.a2}, {question.a3}}};
    answers.at(size_t(question.correctAnswer - 1)).isCorrectOne = true;
    Estatica.Shuffle(answers);
    return answers;
}

void reportEarned(int tips) {
    _Firebaseevento.EventoEarnInGame(currency_names::tipInGames, tips, "player wins tips in QOTD");
}

} // namespace

// Both are defined here, where QuestionView is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
CanvasQuestion::CanvasQuestion() = default;
CanvasQuestion::~CanvasQuestion() = default;

void CanvasQuestion::buildQuestionPanel() {
    quiz_ = std::make_unique<QuestionView>();
    // A borrowed pointer to the view's root. It is null until this runs, so the panel must be
    // built before it is opened.
    questionPanel = quiz_->root;
}

void CanvasQuestion::OpenQuestionPanel() {
    PaintQuestionPanel();
    questionPanel->active = true;
}

void CanvasQuestion::PaintQuestionPanel() {
    Estatica.answeredQuestions = 0;
    quiz_->clearMarks();
    quiz_->slideIn();
    quiz_->showPrize(_Question._QUESTION_PRIZE_DEF_1);
    quiz_->questionPanelPregunta->text = Estatica.preguntaActual.question;

    const auto answers = shuffledAnswers(Estatica.preguntaActual);
    for (int i = 0; i < answerCount; ++i) {
        const TextButton& row = quiz_->answers[i].row;
        row.label.text = answers[i].question;
        row.button.interactable = true;
        // The handler keeps its own copy of the flag, because the shuffled array ends with this
        // function.
        TarvoMono::SetButtonEvent(row.button, [this, i, right = answers[i].isCorrectOne] { chooseAnswer(i, right); });
    }
}

// The player may change their mind until the ring is full.
void CanvasQuestion::chooseAnswer(int button, bool right) {
    _Sound.PlayOneShot(Sound::Click);
    // Stops every ring before starting one. Otherwise the ring of an earlier tap would go on
    // filling and have that answer judged as well. A tap on the same answer starts its 1.5 seconds
    // anew.
    for (const AnswerView& answer : quiz_->answers) {
        tweens().kill(&answer.ring.fillAmount);
        answer.ring.fillAmount = 0;
    }
    quiz_->showChoice(button);
    tweens().to(quiz_->answers[button].ring.fillAmount, 1, ringSeconds,
                {.ease = Ease::Linear, .onComplete = [=, this] { judgeAnswer(button, right); }});
}

void CanvasQuestion::judgeAnswer(int button, bool right) {
    for (const AnswerView& answer : quiz_->answers)
        answer.row.button.interactable = false;
    // The verdict takes the question's counter for good, and owes its Tips in the same commit.
    const int tips = !right                            ? _Question._QUESTION_PRIZE_DEF_3
                     : Estatica.answeredQuestions == 0 ? _Question._QUESTION_PRIZE_DEF_1
                                                       : _Question._QUESTION_PRIZE_DEF_2;
    // The exchange leaves 0 behind, so the counter's debt is handed over for payment once only.
    _Owed.pay(std::exchange(machine().questionOwed, 0));
    tipsOwed_ = _Owed.owe({.kind = OwedKind::Tips, .amount = tips});
    _Sound.PlayOneShot(right ? Sound::RightAnswer : Sound::WrongAnswer);
    // The callback passes true only for a right answer at the first try; after a miss it passes
    // false, even though the answer is right.
    if (right)
        return AnimacionQuestionCorrecta(button, [this] { CloseQuestionGUI(Estatica.answeredQuestions == 0); });

    AnimacionQuestionIncorrecta(button, [this, button] {
        quiz_->answers[button].cover.active = true;
        // Counted only after the animation, so judgeAnswer and the prize choice still see the
        // number of earlier misses.
        ++Estatica.answeredQuestions;
        for (int i = 0; i < answerCount; ++i)
            quiz_->answers[i].row.button.interactable = i != button;
        CloseQuestionGUI(false);
    });
}

void CanvasQuestion::AnimacionQuestionCorrecta(int button, Action done) {
    quiz_->showVerdict(quiz_->questionPanelAsiertosPanel, button);
    machine().musicSystem.stop();

    const auto pay = [this] {
        const bool firstTry = Estatica.answeredQuestions == 0;
        // Has to make the same choice as judgeAnswer, or the flight would carry a different amount
        // from the one owed. The count cannot have changed in between, since only the wrong path
        // raises it.
        const int tips = firstTry ? _Question._QUESTION_PRIZE_DEF_1 : _Question._QUESTION_PRIZE_DEF_2;
        quiz_->prize->iniciar();
        flyTips(tips);
        reportEarned(tips);
    };
    const auto leave = [this, done = std::move(done)] {
        logDebug("Respuesta correcta, cerrar panel");
        quiz_->slideOut(done);
    };
    jobs().timeline({
        {0.1f, [this] { quiz_->QOTD_correct->animation.play(); }},
        {1, pay},
        {2 + secondsPerTip * float(_Question._QUESTION_PRIZE_DEF_1), leave},
    });
}

void CanvasQuestion::AnimacionQuestionIncorrecta(int button, Action done) {
    quiz_->showVerdict(quiz_->questionPanelDesasiertosPanel, button);
    quiz_->questionPanelTopDesacierto->animation.play();

    const auto announce = [this] {
        logDebug("Respuesta Incorrecta");
        quiz_->QOTD_incorrect->animation.play();
        machine().musicSystem.stop();
        // The box has shown the first-try prize since the painting, so it is changed before the
        // flight at 1.7 seconds takes off from it.
        quiz_->showPrize(_Question._QUESTION_PRIZE_DEF_3);
    };
    jobs().timeline({
        {0.5f, announce},
        {1.7f, [this] { flyTips(_Question._QUESTION_PRIZE_DEF_3); }},
        {2.9f, [this, done = std::move(done)] { quiz_->slideOut(done); }},
    });
}

void CanvasQuestion::flyTips(int tips) {
    // In flight they are owed by the flight.
    _Owed.pay(std::exchange(tipsOwed_, 0));
    CoinFly& fly = canvas();
    // Both ends are widgets of the quiz, while the flight takes points of coinsCanvas, hence the
    // conversion.
    const auto pointOf = [&fly](const Widget* widget) { return fly.SwitchToRectTransform(*widget, *fly.coinsCanvas); };
    fly.EfectoCoinsCanvas(tips, pointOf(quiz_->questionPanelMonedaPremio), pointOf(quiz_->tipBank),
                          fly.tipNormalMaterial, fly.coinFlySpeed, quiz_->prizeAmount);
}

// Outside the tutorial's QOTD phase, `right` affects nothing but the log line. Within it, the
// tutorial takes over and CloseQuestionGUI_FINAL is not called from here.
void CanvasQuestion::CloseQuestionGUI(bool right) {
    logDebug("FUE CORRECTA?!?!? {}", right ? "True" : "False");
    Tutorial_Manager& tutorial = *Estatica._tutorial;
    if (tutorial.fase != Tutorial_Manager::fases_tutorial::QOTD)
        CloseQuestionGUI_FINAL();
    else if (right)
        tutorial.tutorialFinQOTD();
    else
        tutorial.tutorialFinQOTDMalo();
}

void CanvasQuestion::CloseQuestionGUI_FINAL() {
    canvas().animCerrarCortina->animation.play(curtainClip);
    Estatica.b_OtherGameActionActived = true;

    // Waits for curtainSeconds, so that the panel goes and the machine returns behind the curtain
    // and not in view.
    const auto handBack = [this] {
        machine().SaveGame();
        questionPanel->active = false;
        _Sound.PlayMusic(Music::Machine);
        Estatica.noSonarClick = false;
        Estatica.b_OtherGameSpecialCounterActived = false;
        machine().ResumeGame();
        canvas().HabilitarPoolAnimation();
    };
    jobs().timeline({
        {curtainSeconds, handBack},
        {curtainSeconds + settleSeconds, [] { Estatica.b_OtherGameActionActived = false; }},
    });
}

} // namespace brinkfall
