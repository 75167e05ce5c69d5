/*
 * Opens the wheels from the machine and keeps the records of the spins it owes. A spinner's spin
 * is owed first, then launched as soon as nothing holds the screen, and its record waits in
 * `spinsOwed` for the draw. The daily wheel has a single record, which a later run can take up
 * again. Pieces that the daily and pro wheels held back are queued here for the drop.
 */
#include "game/wheels/wheel_launchers.h"

#include "engine/core/log.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/drop.h"
#include "game/menus/main_menu.h"
#include "game/side_games/launch.h"
#include "game/state/calendar.h"
#include "game/state/estatica.h"
#include "game/state/owed.h"
#include "game/state/panel_flows.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {
namespace {

constexpr float dailyIntroSeconds = 1.7f;

} // namespace

void MachineWheels::ActivateSpinner() {
    // Tested before anything is owed, so a refusal here leaves no record behind.
    if (sideGameIsRefused(*spinnerSystem->camera))
        return;
    // In the commit that scores the counter: a close or a kill before the spin is drawn puts it back in play.
    oweSpin();
    launchSpinner();
}

void MachineWheels::oweSpin() {
    spinsOwed.push_back(_Owed.owePieces(OwedPiece::SpecialCounter, indexOf(SpecialCounterKind::Spinner)));
}

void MachineWheels::launchSpinner() {
    // Tested again, because a launch may have waited through several retries since the spin was
    // owed.
    if (sideGameIsRefused(*spinnerSystem->camera)) {
        // Refused as its turn came, it is lost as it would have been at once.
        _Owed.pay(spinsOwed.back());
        spinsOwed.pop_back();
        return;
    }
    // The retry starts from the top of this method. The count is raised further down, so waiting
    // does not add spins.
    if (presentationHoldsScreen() || Estatica.b_OtherGameActionActived)
        return retryLaunch([this] { launchSpinner(); });

    logDebug("ACTIVAR spinner");
    ++spinnerCounter;
    const auto start = [this] {
        canvas().OpenSpinnerInterfaz();
        spinnerSystem->StartGame();
    };
    launchSideGame({.intro = *canvas().spinnerTime,
                    .music = Music::Wheels,
                    .camera = *spinnerSystem->camera,
                    .openFlag = Estatica.b_pauseGamePorSpinner,
                    .start = start});
}

void MachineWheels::giveDailySpin() {
    // A record that is still open is kept, so two calls before a draw owe one spin between them.
    if (!_Owed.find(dailySpinOwed))
        dailySpinOwed = _Owed.owe({.kind = OwedKind::SideGame, .what = indexOf(SideGame::DailyWheel)});
    _Flow.Flow(_Flow.poponoffer_dailyspinner);
}

void MachineWheels::resumeDailySpin() {
    // Zero means that nothing was left over. The record is adopted when the machine is free, just
    // before the wheel opens for it.
    if (const int owed = leftUnfinished(SideGame::DailyWheel))
        whenMachineIsFree([this, owed] {
            dailySpinOwed = owed;
            _Flow.Flow(_Flow.poponoffer_dailyspinner);
        });
}

void MachineWheels::AparecerDailySpinner(bool fromButton) {
    if (Estatica.b_OtherGameSpecialCounterActived || Estatica.b_OtherGameActionActived ||
        dailySpinnerSystem->camera->active)
        return;
    if (presentationHoldsScreen())
        return retryLaunch([this, fromButton] { AparecerDailySpinner(fromButton); });

    // Raised before the intro's delay, so a second call during those seconds is turned away by the
    // test above.
    Estatica.b_OtherGameSpecialCounterActived = true;
    Estatica.b_pauseGamePorDailySpinner = true;
    play().PauseGame();
    canvas().DetenerPoolAnimation();

    const auto open = [this, fromButton] {
        _CanvasMainmenu.EnableMainMenu(false);
        _CanvasMainmenu.csc->mainMenuEstaticoPanel->active = !fromButton;
        dailySpinnerSystem->StartGame(fromButton);
    };
    // Without the button there is no intro, and the wheel opens within this call.
    if (!fromButton)
        return open();
    _Sound.PlayOneShot(Sound::SideGameIntro);
    canvas().proSpinnerCortina->animation.play();
    jobs().after(dailyIntroSeconds, open);
}

void MachineWheels::CheckDailySpinner() {
    markToday(keys::dailySpinnerDay);
}

void MachineWheels::TirarPremiosProSpinner() const {
    logDebug("V6: EJECUTANDO PREMIOS PRO SPINNER");
    // Each list is emptied as it is read, so a second call queues nothing twice. The daily wheel's
    // pieces go first.
    for (auto* held :
         {&dailySpinnerSystem->actionesGuardadasDailySpinnerGame, &proSpinnerSystem->actionesGuardadasProSpinnerGame})
        for (const int owed : std::exchange(*held, {}))
            _Drop.queue(owed);
}

} // namespace brinkfall
