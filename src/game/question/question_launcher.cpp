/*
 * Launches the question of the day in two steps: LlamarPreguntaDelDia records the debt and plays
 * the intro, and openQuestion then pauses the machine, picks the question and opens the panel. The
 * flags in Estatica keep a second launch out meanwhile.
 */
#include "game/question/question_launcher.h"

#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/side_games/launch.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "platform/platform.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr std::string_view lastDayKey = "aday";
constexpr std::string_view lastMonthKey = "amonth";
constexpr float introSeconds = 2.15f;

// Needs a bank that is not empty. The index is advanced before the question shows and wraps: with
// 3 questions, index 2 stores 0. A blank entry is replaced by the first question.
const Question& takeNextQuestion() {
    const int count = int(Estatica.questions.size());
    const int index = prefs().getInt(keys::nextQuestion, 0, 0, count - 1);
    prefs().setInt(keys::nextQuestion, (index + 1) % count);
    const Question& next = Estatica.questions[size_t(index)];
    return next.question.empty() ? Estatica.questions.front() : next;
}

void openQuestion() {
    machine().PauseGame();
    Estatica.b_OtherGameActionActived = true;
    _Sound.PlayMusic(Music::Question);

    const LocalTime today = platform().clock.localTime();
    prefs().setInt(lastDayKey, today.day);
    prefs().setInt(lastMonthKey, today.month);
    // Must precede OpenQuestionPanel, which paints from preguntaActual.
    Estatica.preguntaActual = takeNextQuestion();
    canvas().OpenQuestionPanel();
}

} // namespace

void MachineQuestion::LlamarPreguntaDelDia() {
    if (Estatica.b_OtherGameSpecialCounterActived || Estatica.b_OtherGameActionActived || machine().pusher.paused)
        return;
    // A retry enters from the top again, so the check keeps one counter from being owed twice.
    if (!_Owed.find(questionOwed))
        questionOwed = _Owed.owePieces(OwedPiece::SpecialCounter, indexOf(SpecialCounterKind::Question));
    if (presentationHoldsScreen())
        return retryLaunch([this] { LlamarPreguntaDelDia(); });

    canvas().DetenerPoolAnimation();
    canvas().questionOfTheDayTime->animation.play();
    _Sound.PlayOneShot(Sound::SideGameIntro);
    // Set before the delay, so that calls during the 2.15 seconds of intro return at the first
    // test.
    Estatica.b_OtherGameSpecialCounterActived = true;
    jobs().after(introSeconds, openQuestion);
}

// The pointer leads into Estatica.questions itself and must not outlive a change to that bank.
const Question* MachineQuestion::GetQuestionOfTheDay(int day, int month) const {
    const auto found = std::ranges::find_if(
        Estatica.questions, [=](const Question& question) { return question.day == day && question.month == month; });
    return found == Estatica.questions.end() ? nullptr : &*found;
}

} // namespace brinkfall
