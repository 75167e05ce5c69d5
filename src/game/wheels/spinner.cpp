/*
 * Plays the spinner that the machine launches for an owed spin. The draw settles the oldest owed
 * spin and owes the prize instead, then three timed steps show the prize, fly the Tips and decide
 * whether to go on. `Spinner` picks and presents the row, `SpinnerSystem` keeps the visit and its
 * timing, and they meet in `selectedEvent`. The steps depend on their order, as the Tips leave the
 * journal when their flight begins.
 */
#include "engine/core/log.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/side_games/launch.h"
#include "game/side_games/video_offer.h"
#include "game/state/announcements.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "game/wheels/wheel_model.h"
#include "game/wheels/wheel_panel_view.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {
namespace {

constexpr float flightAfterLanding = 2.2f;
constexpr float secondsPerFlyingTip = 0.1f;
constexpr float pauseAfterFlight = 0.5f;
constexpr float pauseBeforeLeaving = 0.63f;
/// The most Tips set off a little up and to the left of their segment.
constexpr int lastTipsRow = 6;
constexpr Vec2 lastTipsNudge{-3, -3};

} // namespace

// Picks the row and no more; `drawPrize` then reads it from `selectedEvent` to owe it.
void Spinner::SetPremioRuleta() const {
    machine().spinnerSystem->select(draw(spinnerCounterTable));
}

void Spinner::TerminaGiroRuleta() const {
    const WheelRow& row = machine().spinnerSystem->selectedEvent;
    // It stands until the Tips fly.
    canvas().showWheelPrize(row, flightAfterLanding);
}

void Spinner::TerminaGiroRuletaEfectoMonedas() const {
    SpinnerSystem& wheel = *machine().spinnerSystem;
    const WheelRow& row = wheel.selectedEvent;
    if (row.prize != Tips)
        return;
    // In flight they are owed by the flight.
    const int tips = wheel.takeBankedPrize();
    // Projected as the flight begins, when the wheel has stopped, so the Tips leave from where the
    // segment came to rest.
    Vec2 segment = wheel.camera->project(wheel.model().premioPosicion[row.id]->worldPosition());
    if (row.id == lastTipsRow)
        segment += lastTipsNudge;
    canvas().EfectoCoinsCanvas(tips, segment, prizeLanding(canvas().spinnerPanel->bar.banks.tips),
                               CoinFly::tipNormalMaterial);
}

// The spin count is the machine's own, by reference. `launchSpinner` raises it before `StartGame`,
// which is why no count is set there.
SpinnerSystem::SpinnerSystem()
    : PrizeWheel(std::make_unique<WheelModel>(addBoardwalk(), spinnerLook, _Spinner.spinnerCounterTable),
                 *canvas().spinnerPanel, _Spinner.spinnerCounterTable, machine().spinnerCounter,
                 Estatica.b_pauseGamePorSpinner) {
    machine().spinnerSystem = this;
}

void SpinnerSystem::StartGame() {
    beginVisit();
    PlayInicio();
}

bool SpinnerSystem::takesSwipe() const {
    return PrizeWheel::takesSwipe() && Estatica.b_game_is_ready_and_loaded;
}

void SpinnerSystem::drawPrize() {
    _Spinner.SetPremioRuleta();
    // The counter or the video that bought the spin is paid for by the prize, in one commit.
    if (std::vector<int>& owed = machine().spinsOwed; !owed.empty()) {
        // The front record is the oldest, as `oweSpin` adds at the back.
        _Owed.pay(owed.front());
        owed.erase(owed.begin());
    }
    owePrize(selectedEvent);
    logDebug("Tirar spinner");
}

void SpinnerSystem::onStop() {
    machine().AgregarProgresoAchievement(Tipos_trofeos::Super_Spinner, 1);
    const float flight = animationTime + flightAfterLanding;
    // The first Tip leaves at once, so six Tips add five intervals. With a 3 second landing the
    // flight starts at 5.2, the last Tip leaves at 5.7 and `afterSpin` runs at 6.2. A prize that
    // does not fly waits by the same sum.
    const float flown = flight + secondsPerFlyingTip * float(selectedEvent.experiencia - 1);
    jobs().timeline({
        {animationTime, [] { _Spinner.TerminaGiroRuleta(); }},
        {flight, [] { _Spinner.TerminaGiroRuletaEfectoMonedas(); }},
        {flown + pauseAfterFlight, [this] { afterSpin(); }},
    });
}

// Spins that are left keep the wheel open. Without them a video is offered if one is due, and if
// not, the wheel closes after a short pause.
void SpinnerSystem::afterSpin() {
    const auto leave = [] { canvas().CloseSpinnerMachine(); };
    const auto refill = [this] {
        ++Estatica.videosVistosSpinnerHoy;
        // Owed before it is granted, so that the draw of the extra spin finds a record to settle.
        machine().oweSpin();
        grantExtraSpin();
    };

    if (machine().spinnerCounter > 0) {
        model().lineaSegmentadaBoton->active = true;
    } else if (VideoOffer::isDue(fichasRenovadas, _Spinner.cantidadAdsPorVerSpinner)) {
        canvas().panelAceptarSpinner->open(refill, leave);
    } else {
        jobs().after(pauseBeforeLeaving, [leave] {
            logDebug("No puedes ver mas videos hoy");
            leave();
        });
    }
}

// The task is announced here and not in `TerminarJuego`, which just returns to the machine.
void SpinnerSystem::Close() {
    _Announce.taskDone.raise(TaskKind::Spin);
    TerminarJuego();
}

void SpinnerSystem::finFill() {
    canvas().panelAceptarSpinner->finFill();
}

void SpinnerSystem::stopFill() {
    canvas().panelAceptarSpinner->stopFill();
}

void SpinnerSystem::TerminarJuego() {
    returnToMachine(*camera, Estatica.b_pauseGamePorSpinner, [this] { b_canPlay = false; });
}

} // namespace brinkfall
