/*
 * Builds the stage of the quiz and changes its look on request; it knows nothing of right answers
 * or debts. The widgets hang in two groups, the board with its answers and the prize box, so a
 * slide needs only one offset for each. The stage is built once and reused, so clearMarks has to
 * undo what showChoice and showVerdict leave behind before the next question. Places shared
 * through small functions keep the verdict marks on top of what they mark.
 */
#include "game/question/question_view.h"

#include "art/question.h"
#include "art/side_games.h"
#include "art/specials.h"
#include "game/kit/kit.h"
#include "game/kit/neon_frame.h"
#include "game/state/services.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr float slideSeconds = 1;
constexpr float middleAway = 1300; ///< Clear of the widest canvas.
constexpr float footAway = 320;
constexpr Hue restingHue = Hue::Blue;

// Used by the title and by the verdict ribbons, which therefore cover it exactly.
Place ribbonPlace() {
    return spreadY(0, -650, 1000, 250);
}

Place emblemPlace() {
    return spreadY(0, -460, 230, 230);
}

Place boardPlace() {
    return spreadY(0, -210, 940, 460);
}

// Gives 150, 336 and 522 as the vertical positions. A pitch of 186 with rows 156 high leaves a gap
// of 30. The verdict marks use the same function, so they follow when these numbers change.
Place answerPlace(int index) {
    return spreadY(0, 150 + 186 * float(index), 900, 156);
}

/// Keeps its colour when it stops taking taps, for the verdict to show on it.
class AnswerButton : public Button {
public:
    using Button::Button;

protected:
    // Goes by `greyed` alone, so switching `interactable` off during a verdict does not dim the
    // chosen answer. showVerdict greys the others itself.
    bool looksGrey() const override { return greyed; }
};

AnswerView addAnswer(Widget& parent, int index) {
    const Place place = answerPlace(index);
    Button& button = parent.add<AnswerButton>(place, fmt::format("questionPanelbotones[{}]", index));
    Image& face = button.add<Image>(Place::fill(), skin::button(restingHue, place.size.y));
    Label& words = button.add<Label>(Place::fill(170, 16, 130, 36), "", type::button.sized(62));

    Image& dial = button.add<Image>(Place::left(70, -4, 176, 176), art::side_games::countdown_track);
    Image& ring = dial.add<Image>(Place::fill(), art::side_games::countdown_fill);
    ring.fillDirection = FillDirection::Clockwise;
    // Index 0 gives A and index 2 gives C. The letter belongs to the row and not to the shuffled
    // answer.
    dial.add<Label>(Place::fill(), std::string(1, char('A' + index)), type::prize.sized(84));
    return {{button, face, dial, words}, ring, addCover(parent, place)};
}

/// A searchlight that sweeps the wall from the foot of the stage.
void addBeam(Widget& stage, float side, Color color, float period) {
    Image& beam = stage.add<Image>(Place::bottom(side * 470, -900, 520, 1800), art::question::beam, color);
    beam.additive = true;
    // Puts the turning point on the lower edge, so the beam swings from its foot and not around
    // its middle.
    beam.pivot = {0.5f, 1};
    playOnShow(beam,
               Clip(period).track(beam.rotation, {{0, side}, {period / 2, side * -24}, {period, side}}).looping());
}

/// A frame whose glow flares up and dies away.
void addFlaringFrame(Widget& parent, Place place, Color color) {
    Widget& frame = addNeonFrame(parent, place, color);
    Image& glow = frame.add<Image>(Place::fill(-160), art::kit::glow, color);
    glow.additive = true;
    playOnShow(glow, fadeOut(glow, 1));
}

// The insets scale with the height, so `place` must carry a real size: 230 gives 27.6 and 43.7,
// and 150 gives 18 and 28.5. Both marks thus keep the same proportions.
void addMark(Widget& parent, Place place, Picture mark) {
    Image& disc = parent.add<Image>(place, art::kit::medallion);
    disc.add<Image>(Place::fill(place.size.y * 0.12f), art::kit::disc, palette::bulb);
    disc.add<Image>(Place::fill(place.size.y * 0.19f), mark);
    playOnShow(disc, Clip(0.5f).track(disc.scale, {{0, 2}, {0.5f, 1, Ease::OutBounce}}));
}

// Returns the group with its movable part. onAnswer is a child of root, so switching root off
// hides the marks on the board and on the answer together.
VerdictMarks addVerdictMarks(Widget& parent, Picture mark, Hue hue, Color color) {
    Widget& root = parent.add();
    addFlaringFrame(root, boardPlace(), color);
    Image& topGlow = root.add(emblemPlace()).add<Image>(Place::fill(-260), art::kit::glow, color);
    playOnShow(topGlow, fadeOut(topGlow, 1));
    addMark(root, emblemPlace(), mark);

    // Built on the first row only for its size; showVerdict moves it to the chosen one.
    Widget& onAnswer = root.add(answerPlace(0));
    addFlaringFrame(onAnswer, Place::fill(-26, -16, -10, -8), color);
    addMark(onAnswer, Place::right(-54, -4, 150, 150), mark);
    return {&root, &onAnswer, hue};
}

/// A ribbon that takes the title's place for a while.
Widget& addVerdictRibbon(Widget& stage, std::string words, Hue hue, Action alongside = {}) {
    const auto [root, body] = addFleeting(stage, Place::fill());
    Widget& ribbon = addRibbon(body, ribbonPlace(), std::move(words), hue).root;
    // The ribbon is opaque from 0.1 to 3.8 seconds and fully transparent again at 4.
    Clip clip(4);
    clip.track(ribbon.scale, {{0, 1.5f}, {0.3f, 1, Ease::OutBack}})
        .track(ribbon.alpha, {{0, 0}, {0.1f, 1}, {3.8f, 1}, {4, 0}});
    // The ribbon for a wrong answer passes no action, so an empty one must not reach the clip.
    if (alongside)
        clip.at(0, std::move(alongside));
    root.animation.add("verdict", std::move(clip));
    return root;
}

} // namespace

QuestionView::QuestionView() : root(&layer(Layer::Panels).add()) {
    root->active = false;
    root->blocksPointer = true;
    buildStage();
    buildBoard();
    buildPrize();
    // Has to come after buildBoard, which sets the questionPanelMedio that the verdict marks are
    // added to.
    buildVerdicts();
}

void QuestionView::buildStage() {
    addBackdrop(*root, art::question::stage);
    // The two periods differ, so the beams do not swing in step: they meet at their starting
    // points again only after 30 seconds, five sweeps of one and four of the other.
    addBeam(*root, -1, withAlpha(palette::teal, 0.55f), 6);
    addBeam(*root, 1, withAlpha(palette::pink, 0.6f), 7.5f);
    // The icon is kept because it is where the Tips fly to.
    tipBank = &addBankPair(*root, Place::top(0, 70, BankPair::size.x, BankPair::size.y)).tips.icon;
    addRibbon(*root, ribbonPlace(), "THE BIG QUESTION", Hue::Purple);
}

void QuestionView::buildBoard() {
    // Board, emblem, answers and verdict marks all hang on this widget, so moving its offset moves
    // them as one.
    questionPanelMedio = &root->add();
    Widget& board = questionPanelMedio->add(boardPlace());
    // Not tied to showing the board: AnimacionQuestionIncorrecta plays it through
    // questionPanelTopDesacierto.
    board.animation.add("wrong", shake(board, 26));
    Widget& inside = addPanel(board, Place::fill()).content;
    addBulbRow(board, Place::top(0, 10, 840, 0), 13);
    addBulbRow(board, Place::bottom(0, -20, 840, 0), 13);
    questionPanelTopDesacierto = &board;
    questionPanelPregunta = &inside.add<Label>(Place::fill(36, 84, 36, 32), "", type::message.sized(64));

    emblem_ = &questionPanelMedio->add<Image>(emblemPlace(), art::specials::big_question);
    addSparkles(*emblem_, Place::fill(-40), 4);
    playOnShow(*emblem_, sway(*emblem_, 8));
    for (int i = 0; i < answerCount; ++i)
        answers.push_back(addAnswer(*questionPanelMedio, i));
}

void QuestionView::buildPrize() {
    // The prize keeps to the foot of a tall window, under the answers that spread toward it.
    questionPanelAbajo = &root->add(spreadY(0, 810, 560, 200));
    addGlow(*questionPanelAbajo, Place::fill(-120), withAlpha(palette::gold, 0.4f));
    addCell(*questionPanelAbajo, Place::fill(), CellLook::Highlighted);
    addTag(*questionPanelAbajo, Place::top(0, 0, 260, 72), "PRIZE", Hue::Gold);

    prize = &questionPanelAbajo->add<AgrandaAnim>(Place::centre(0, 10, 440, 116));
    prize->duracion = 0.2f;
    Amount& amount = prize->add<Amount>(Place::fill(), art::icons::tip, "", type::prize);
    questionPanelPrizeText = &amount.label;
    questionPanelMonedaPremio = &amount.icon;
    prizeAmount = &amount;
    // Once the prize has flown to the bank, the box says so rather than keep a bare number.
    Label& collected =
        questionPanelAbajo->add<Label>(Place::centre(0, 10, 440, 100), "Collected!", type::prize.sized(64));
    // Looks at the amount in each frame, so the words appear as soon as it is switched off and
    // vanish when showPrize switches it on. The captured references hold because both widgets
    // belong to the same prize box.
    collected.onFrame = [&collected, &amount](float) { collected.alpha = amount.active ? 0 : 1; };
}

void QuestionView::buildVerdicts() {
    questionPanelAsiertosPanel = addVerdictMarks(*questionPanelMedio, art::icons::check, Hue::Green, palette::green);
    questionPanelDesasiertosPanel = addVerdictMarks(*questionPanelMedio, art::icons::cross, Hue::Coral, palette::coral);
    Confetti& confetti = root->add<Confetti>(emblemPlace(), confettiBurst());
    // The ribbons and the confetti hang on the root and not on questionPanelMedio, so they stay in
    // place while the board slides away.
    QOTD_correct = &addVerdictRibbon(*root, "CORRECT!", Hue::Green, [&confetti] { confetti.particles.play(); });
    QOTD_incorrect = &addVerdictRibbon(*root, "NOT THIS TIME!", Hue::Coral);
}

// Sets the starting offsets itself, since the last slideOut left the board at 1300 on the other
// side. The board thus enters from -1300 and leaves towards 1300, always in one direction.
void QuestionView::slideIn() {
    questionPanelMedio->offset.x = -middleAway;
    questionPanelAbajo->offset.y = footAway;
    tweens().to(questionPanelMedio->offset.x, 0, slideSeconds);
    tweens().to(questionPanelAbajo->offset.y, 0, slideSeconds);
}

void QuestionView::slideOut(Action gone) {
    tweens().to(questionPanelAbajo->offset.y, footAway, slideSeconds, {.ease = Ease::InBack});
    // Only one of the two tweens carries `gone`, so it runs once. Both last one second, so the
    // prize box is out by then too.
    tweens().to(questionPanelMedio->offset.x, middleAway, slideSeconds,
                {.ease = Ease::InBack, .onComplete = std::move(gone)});
}

void QuestionView::clearMarks() {
    questionPanelAsiertosPanel.root->active = questionPanelDesasiertosPanel.root->active = false;
    QOTD_correct->animation.stop();
    QOTD_incorrect->animation.stop();
    emblem_->active = true;
    for (const AnswerView& answer : answers) {
        answer.row.setHue(restingHue);
        answer.row.button.greyed = answer.ring.active = answer.cover.active = false;
    }
}

// Touches no other ring: chooseAnswer has already emptied those, and clearMarks switches them off
// for the next question.
void QuestionView::showChoice(int button) {
    answers[button].ring.active = true;
    for (int i = 0; i < answerCount; ++i)
        answers[i].row.setHue(i == button ? Hue::Gold : restingHue);
}

// For button 2 the answer's mark moves to the third row, that row takes the verdict's hue, and
// rows 0 and 1 turn grey. The emblem makes way for the mark that has the same place.
void QuestionView::showVerdict(const VerdictMarks& marks, int button) {
    marks.root->active = true;
    marks.onAnswer->position = answerPlace(button).position;
    emblem_->active = false;
    answers[button].row.setHue(marks.hue);
    for (int i = 0; i < answerCount; ++i)
        answers[i].row.button.greyed = i != button;
}

void QuestionView::showPrize(int tips) {
    // Needed for each new prize, because an amount that is switched off makes the box read
    // "Collected!".
    prizeAmount->active = true;
    questionPanelPrizeText->text = withThousands(tips);
}

} // namespace brinkfall
