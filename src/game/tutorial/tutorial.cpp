// When each lesson comes, and what it points at.
#include "game/tutorial/tutorial.h"

#include "game/analytics/events.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/coin_script.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial_view.h"

#include <algorithm>

namespace brinkfall {
namespace {

// Marks the delayed start of a lesson, so that reinicia can cancel one that has not appeared yet.
constexpr std::string_view lessonTag = "lesson";
/// All waiting lessons share it, so the first to get the screen ends the wait of the others.
constexpr std::string_view waitTag = "tuto_espera";
constexpr std::string_view restartTag = "reiniciar";
constexpr float waitInterval = 0.02f;
constexpr float restartInterval = 0.1f;

// From the cause of each lesson to its message.
constexpr float startDelay = 3;
constexpr float restartDelay = 0.1f;
constexpr float openingDelay = 0.3f;
constexpr float pinZoneDelay = 0.06f;
constexpr float pinLighterDelay = 0.85f;
constexpr float charmFallDelay = 1.5f;
constexpr float menuDelay = 0.15f;

bool playHasStarted() {
    return Estatica.juegoEmpezado && Estatica.b_game_is_ready_and_loaded;
}

/// The first piece on the table that matches, if any.
const CoinScript* buscaEspeciales(auto matches) {
    const auto& pieces = machine().coinVerifier.coinObjects;
    const auto found = std::ranges::find_if(pieces, matches);
    return found == pieces.end() ? nullptr : *found;
}

const CoinScript* questionCounter() {
    return buscaEspeciales([](const CoinScript* piece) {
        return piece->specialCounter() && piece->specialCounterActivado == SpecialCounterKind::Question;
    });
}

} // namespace

// The covers are borrowed from the main menu, not owned. The message, glass and tips buttons share
// one handler, while a tap on the cover goes to missedTap.
Tutorial_Manager::Tutorial_Manager() : view_(std::make_unique<TutorialView>(*machine().mainCamera)) {
    Estatica._tutorial = _Tutorial.tutorial = this;
    Estatica._lessons = this;
    objetoTutorial3D = view_->objetoTutorial3D;
    tapadorALL = view_->tapadorALL;
    level_tapador = _CanvasMainmenu.csc->level.tapador;
    booster_tapador = _CanvasMainmenu.csc->boosterInvertoryButton.tapador;
    charms_tapador = _CanvasMainmenu.csc->menuCollectionButton.tapador;
    for (Button* button : {view_->messageButton, view_->glassButton, view_->tipsButton})
        TarvoMono::SetButtonEvent(*button, [this] { click_objeto_mensajes(); });
    TarvoMono::SetButtonEvent(*view_->coverButton, [this] { missedTap(); });
    loadProgress();
}

// Defined here because the header only declares TutorialView, and the unique_ptr needs the whole
// type to delete it.
Tutorial_Manager::~Tutorial_Manager() = default;

// A player past the first phase gets no begin event; the current phase is tried after the same 3
// seconds.
void Tutorial_Manager::iniciarTutorial() {
    if (indexTutorial != indexOf(Phase::winzone))
        return jobs().after(startDelay, [this] { posibleTutorial(false); });
    _Firebaseevento.Evento(events::tutorialBegin);
    beginWinZoneLesson(startDelay);
}

void Tutorial_Manager::posibleTutorial(bool keepLock) {
    // Every piece that lands asks, and several may land while a lesson is on its way.
    if (!playHasStarted() || holdsScreen())
        return;
    const Phase due = Phase(indexTutorial);
    // The question lesson needs a question counter on the table. Without one it is not due yet,
    // and a later call tries again.
    const bool canShow = due == Phase::click_counters || (due == Phase::counter_QOTD && questionCounter());
    if (!canShow) {
        // Taps are freed even with keepLock when only the counter is missing, because the player
        // must go on playing for one to come.
        if (due == Phase::counter_QOTD || !keepLock)
            Estatica.b_CanClick = true;
    } else if (!screenIsFree()) {
        // Runs the whole method again after 0.3 s, since the phase or the table may have changed
        // by then.
        jobs().restart(waitTag, openingDelay, [this, keepLock] { posibleTutorial(keepLock); });
    } else if (due == Phase::counter_QOTD) {
        // The counter is looked up again after the delay, as it may have left the table; pointAt
        // then ends the lesson.
        beginLesson(due, openingDelay, [this] { pointAt(questionCounter()); });
    } else {
        beginLesson(due, openingDelay, [this] {
            view_->resalta_clickCounters->active = true;
            poneMensajesTutorial();
        });
    }
}

// Pending jobs are killed before the screen is cleared, or a delayed lesson could still appear
// afterwards. The first lesson then waits until screenIsFree, which needs the panels closed.
void Tutorial_Manager::reinicia() {
    forgetProgress();
    for (const std::string_view tag : {lessonTag, waitTag, restartTag})
        jobs().kill(tag);
    if (holdsScreen())
        endLesson();
    clearScreen();
    if (playHasStarted())
        whenScreenIsFree(restartTag, restartInterval, [this] { beginWinZoneLesson(restartDelay); });
}

// A call while the screen is busy is dropped without being recorded, so the next one can still
// show the lesson. Strip 1 lights mark A, and any other value lights mark B.
void Tutorial_Manager::tutorialPines(int strip) {
    if (!isDue(Phase::pinZone) || !screenIsFree())
        return;
    record(Phase::pinZone);
    beginLesson(Phase::pinZone, pinZoneDelay, [this, strip] {
        (strip == 1 ? view_->resalta_pinesA : view_->resalta_pinesB)->active = true;
        poneMensajesTutorial();
    });
}

void Tutorial_Manager::pinLighter_tutorial(std::span<const PinScript> strip1, std::span<const PinScript> strip2) {
    if (!isDue(Phase::pinLightUp) || !screenIsFree())
        return;
    record(Phase::pinLightUp);
    machine().PauseGame();
    // The capture copies the spans but not the pins, so the pins must stay where they are until
    // the delay is over.
    beginLesson(Phase::pinLightUp, pinLighterDelay, [=, this] {
        canvas().DetenerPoolAnimation();
        // Both calls are made before their results are combined, so that neither strip is skipped.
        // If both have dark pins only the joint mark goes on; if one has, only its own; if neither
        // has, none.
        const bool left = view_->pointAtDarkPins(strip1);
        const bool right = view_->pointAtDarkPins(strip2);
        view_->resalta_pinesAB->active = left && right;
        view_->resalta_pinesA->active = left && !right;
        view_->resalta_pinesB->active = right && !left;
        poneMensajesTutorial();
    });
}

// The delay lets the charm land before it is searched for. If none is on the table by then, the
// lesson ends unseen but stays recorded.
void Tutorial_Manager::tutorialFirstCharm() {
    recordAndWait(Phase::fistCharm, [this] {
        beginLesson(Phase::fistCharm, charmFallDelay,
                    [this] { pointAt(buscaEspeciales([](const CoinScript* piece) { return piece->charm(); })); });
    });
}

void Tutorial_Manager::tutorialLevelUp() {
    recordAndWait(Phase::levelUp, [this] { beginMenuLesson(Phase::levelUp, *level_tapador, MenuArrow::LevelFlecha); });
}

void Tutorial_Manager::tutorialTipCharm() {
    recordAndWait(Phase::tipFirstCharm, [this] { beginMenuLesson(Phase::tipFirstCharm, *charms_tapador); });
}

// Recording comes before the wait, so a repeated event does not queue the same lesson twice.
void Tutorial_Manager::recordAndWait(Phase phase, Action begin) {
    if (!isDue(phase))
        return;
    record(phase);
    whenScreenIsFree(waitTag, waitInterval, [this, begin = std::move(begin)] {
        canvas().DetenerPoolAnimation();
        enTutorial = true;
        begin();
    });
}

// Closing a lesson resumes the machine and lifts the menu's covers, so it must not come over anything that set those.
bool Tutorial_Manager::screenIsFree() const {
    return !Estatica.b_OtherGameSpecialCounterActived && !Estatica.b_OtherGameActionActived &&
           !Estatica.b_pauseDeLevelUp && !Estatica.pause_physics && !tapadorALL->active && !holdsScreen() &&
           machine().panelesCerrados();
}

void Tutorial_Manager::whenScreenIsFree(std::string_view tag, float interval, Action action) {
    const auto poll = [this, tag, action = std::move(action)] {
        if (!screenIsFree())
            return;
        // The wait ends before the action runs, so a new wait that the action starts under the
        // same tag is not killed with it.
        jobs().kill(tag);
        action();
    };
    jobs().repeat(0, interval, Jobs::forever, poll, tag);
}

// lesson_ is set at once, not when the message appears, so holdsScreen already turns other lessons
// away during the delay.
void Tutorial_Manager::beginLesson(Phase phase, float delay, Action show) {
    lesson_ = phase;
    indexPagina = 0;
    Estatica.b_CanClick = false;
    jobs().after(delay, std::move(show), lessonTag);
}

void Tutorial_Manager::beginWinZoneLesson(float delay) {
    beginLesson(Phase::winzone, delay, [this] {
        view_->resalta_winZone->active = true;
        poneMensajesTutorial();
    });
}

// tapadorALL goes on while the one cover given is switched off, so that button alone is revealed.
// The cover is held by reference and must outlast the delay.
void Tutorial_Manager::beginMenuLesson(Phase phase, Widget& cover, std::optional<MenuArrow> arrow) {
    machine().PauseGame();
    beginLesson(phase, menuDelay, [this, &cover, arrow] {
        tapadorALL->active = true;
        poneMensajesTutorial();
        cover.active = false;
        if (arrow)
            _CanvasMainmenu.PrenderFlecha(*arrow);
    });
}

void Tutorial_Manager::pointAt(const CoinScript* piece) {
    if (!piece)
        return endLesson();
    view_->poneResaltaCounter(piece->position(), piece->radius());
    poneMensajesTutorial();
}

// Frees the screen and taps but does not resume the machine or hide the marks. pointAt can
// therefore end a lesson this way only because the two that use it, the question and the first
// charm, never pause the machine. reinicia calls clearScreen afterwards.
void Tutorial_Manager::endLesson() {
    lesson_.reset();
    enTutorial = false;
    Estatica.b_CanClick = true;
    canvas().HabilitarPoolAnimation();
}

} // namespace brinkfall
