/*
 * Runs a visit to the daily wheel, from opening the screen to leaving it for the menu or the pro
 * wheel. DailySpinner handles the screens around the wheel, while DailySpinnerSystem fills in the
 * steps that the shared PrizeWheel calls: the swipe, the draw and the stop. The prize is drawn and
 * recorded as owed when the wheel is stopped, and shown only after the landing clip. Whether the
 * visit belongs to the start of a session is kept in b_esFlujoInicio, which decides how the prize
 * is held and where the visit leads.
 */
#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/presentations.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/side_games/launch.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/wheels/wheel_model.h"
#include "game/wheels/wheel_panel_view.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {
namespace {

constexpr float leaveAfterLanding = 2.4f;
constexpr float panSeconds = 2;
constexpr float panSoundDelay = 0.1f;

// The second flag is the one the wheel was given as its open flag, so swipes are taken only while
// the screen is held.
void holdScreen(bool held) {
    Estatica.b_OtherGameSpecialCounterActived = held;
    Estatica.b_pauseGamePorDailySpinner = held;
}

} // namespace

void DailySpinner::AparecerDailySpinnerFlujoInicio() {
    b_esFlujoInicio = true;
    holdScreen(true);
    canvas().DetenerPoolAnimation();
    _CanvasMainmenu.EnableMainMenu(false);
    _CanvasMainmenu.csc->mainMenuEstaticoPanel->active = true;
    csc->open();
}

// The screen is held at once, but the menu is swapped for the wheel only in the callback given to
// the curtains.
void DailySpinner::AparecerDailySpinnerBoton() {
    b_esFlujoInicio = false;
    holdScreen(true);
    const auto show = [this] {
        _CanvasMainmenu.EnableMainMenu(false);
        csc->open();
    };
    _Animation.Cortinas(show, [] {});
}

void DailySpinner::SetPremioRuleta() const {
    csc->select(draw(dailySpinnerCounterTable));
}

void DailySpinner::AnimacionTerminoRuleta() const {
    const WheelRow row = csc->selectedEvent;
    if (row.prize == Counters) {
        // The amount comes from the owed record and not from the row, so the record is settled in
        // the same step that gives the counters. Saving comes after both.
        const int counters = csc->takeBankedPrize();
        play().AddCounters(counters);
        play().SaveGame();
        _Firebaseevento.Evento(events::earnVirtualCurrency, counters);
    }
    canvas().showWheelPrize(row, csc->animationTime);
}

void DailySpinner::CloseDailySpinnerMachine() const {
    // A visit from the button returns to the menu. One at the start of a session goes on to the
    // pro wheel if that is affordable, and otherwise takes the start flow's own way out.
    if (!b_esFlujoInicio)
        _Flow.Flow(_Flow.dailyspinner_mainmenu);
    else if (_Prospinner.isAffordable())
        _Flow.Flow(_Flow.dailyspinner_prospinner_flowinicial);
    else
        _Flow.Flow(_Flow.dailyspinner_flowinicial);
}

void DailySpinner::Cerrar() {
    // The state is reset in the callback and not before it, so the wheel keeps its screen and
    // flags until then.
    const auto hide = [this] {
        b_esFlujoInicio = false;
        canvas().PaintChallengePanel();
        holdScreen(false);
        Estatica.b_OtherGameActionActived = false;
        csc->b_canPlay = false;
        canvas().hideWheel(*canvas().dailySpinnerPanel);
        showMachine(*csc->camera);
    };
    _Animation.Cortinas(hide, [] {});
}

void DailySpinner::PaneoAProSpinner() {
    holdScreen(false);
    csc->b_canPlay = false;
    b_esFlujoInicio = false;
    _Prospinner.b_esFlujoInicio = true;
    canvas().hideWheelPrizes();
    // With the flags cleared, the strip's buttons would open the shop and then the menu over the wheels.
    _CanvasMainmenu.csc->mainMenuEstaticoPanel->active = false;
    jobs().after(panSoundDelay, [] { _Sound.PlayOneShot(Sound::SideGameIntro); });

    Camera& camera = *csc->camera;
    // Position and target move by the same amount along x, so the camera slides sideways without
    // turning.
    const auto standAt = [&camera](float x) { camera.position.x = camera.target.x = x; };
    const float home = camera.position.x;
    const float away = _Prospinner.csc->camera->position.x;
    // The pro wheel is brought up before this camera jumps home, so the jump comes after the
    // hand-over. Going home matters because the next visit starts from wherever the camera was
    // left.
    const auto arrive = [=] {
        _Prospinner.AparecerProSpinnerDesdeDailySpinner();
        standAt(home);
    };
    tweens().run(&camera, panSeconds, [=](float progress) { standAt(blend(home, away, progress)); },
                 {.ease = Ease::Linear, .onComplete = arrive});
}

DailySpinnerSystem::DailySpinnerSystem()
    : PrizeWheel(std::make_unique<WheelModel>(addBoardwalk(), dailyLook, _Dailyspinner.dailySpinnerCounterTable),
                 *canvas().dailySpinnerPanel, _Dailyspinner.dailySpinnerCounterTable, machine().dailySpinnerCounter,
                 Estatica.b_pauseGamePorDailySpinner) {
    // DailySpinner reaches the wheel through csc, so this must be set before any of its methods
    // that use the wheel are called.
    machine().dailySpinnerSystem = _Dailyspinner.csc = this;
    // At the start of a session the game screen's own strip shows the banks.
    const SideGameBar& bar = panel_.bar;
    bar.root.onFrame = [&bar](float) { bar.banks.root.active = !_CanvasMainmenu.csc->mainMenuEstaticoPanel->active; };
}

void DailySpinnerSystem::open() {
    // Adds the spin that ApretarSpinner takes off again. Without it a count of 0 would leave the
    // wheel deaf to swipes.
    ++machine().dailySpinnerCounter;
    _Sound.PlayMusic(Music::Wheels);
    showSideGame(*camera);
    canvas().dailySpinTitle->active = !b_AparecerDeBoton;
    // Emptied for each visit, since drawPrize hands this list to owePrize when the visit is part
    // of the start flow.
    actionesGuardadasDailySpinnerGame.clear();
    beginVisit();
    PlayInicio();
}

void DailySpinnerSystem::StartGame(bool fromButton) {
    // Set ahead of open, which reads it to decide whether the title is shown.
    b_AparecerDeBoton = fromButton;
    open();
    _Firebaseevento.Evento(events::screenView, "DailySpinner");
    _Firebaseevento.Evento(events::selectDailySpinner);
}

void DailySpinnerSystem::onSwipe() {
    // The greeting gives way to the overlay's title.
    canvas().OpenDailySpinnerInterfaz();
    _Firebaseevento.Evento(events::dailySpinner, "Normal");
}

void DailySpinnerSystem::drawPrize() {
    // This fills selectedEvent through select, so it has to run before the prize is recorded as
    // owed.
    _Dailyspinner.SetPremioRuleta();
    // The day's spin is taken in the commit that owes its prize: a close or a kill before this brings the wheel back.
    owePrize(selectedEvent, _Dailyspinner.b_esFlujoInicio ? &actionesGuardadasDailySpinnerGame : nullptr);
    // A spin that a pop-on offer paid for is taken in the same commit.
    if (!_Dailyspinner.b_esFlujoInicio)
        _Owed.pay(std::exchange(machine().dailySpinOwed, 0));
    if (_Dailyspinner.b_esFlujoInicio)
        MachineWheels::CheckDailySpinner();
    logDebug("Tirar daily spinner");
}

void DailySpinnerSystem::onStop() {
    // Both times count from the stop. With a landing clip of 5 seconds the prize shows at 5 and
    // the visit closes at 7.4.
    jobs().timeline({
        {animationTime, [] { _Dailyspinner.AnimacionTerminoRuleta(); }},
        {animationTime + leaveAfterLanding, [] { _Dailyspinner.CloseDailySpinnerMachine(); }},
    });
}

} // namespace brinkfall
