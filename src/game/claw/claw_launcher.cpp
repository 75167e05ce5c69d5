/*
 * Opens the claw game and runs the lock that follows it. Opening goes from an owed record to the
 * side-game launcher, with the lesson flags set on the way, and resuming joins the same path with
 * an old record. The lock is a number of seconds left in Estatica, counted down by a tagged
 * repeating job and stored in the preferences when it is set, paused or run out. A running
 * countdown must be cancelled before another is started.
 */
#include "game/claw/claw_launcher.h"

#include "engine/core/log.h"
#include "game/claw/claw_game.h"
#include "game/hud/canvas_controller.h"
#include "game/menus/claw_entry.h"
#include "game/side_games/launch.h"
#include "game/state/calendar.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr StoredMark playedBefore{"garraGamePrimeraVez", 1};
constexpr std::string_view lockedAtKey = "SetCronometroGarra";
constexpr std::string_view secondsLeftKey = "_TIEMPO_QUE_QUEDA_TIMER_GARRA";
constexpr std::string_view countdownTag = "CronometroGarra";

float fullLockSeconds() {
    return float(_Garra._BUTTON_LOCK_CLAWGAME_TIME_MINUTES) * 60;
}

void showReady(bool ready) {
    _CanvasGarra.HabilitarGarraButton(ready);
    _CanvasGarra.csc->SetTextoCronometroGarra("");
    _CanvasGarra.csc->EnableIconoGarraListo(ready);
}

} // namespace

void MachineClaw::ActivateGarraGame(bool fromLevelUp) {
    // Tested before owing, because openClaw would turn back only after the record was made and
    // leave it without a game.
    if (!Estatica.b_pauseGamePorGarraGame)
        openClaw(oweClaw(), fromLevelUp);
}

int MachineClaw::oweClaw() const {
    return _Owed.owe({.kind = OwedKind::SideGame, .what = indexOf(SideGame::Claw), .amount = _Garra._COINS_CLAW_GAME});
}

void MachineClaw::openClaw(int owed, bool fromLevelUp) {
    if (Estatica.b_pauseGamePorGarraGame)
        return;
    GarraSystem& game = *garraSystem;
    if (fromLevelUp)
        game.b_isLevelUp = true;
    if (fromLevelUp || !isMarked(playedBefore)) {
        // Each flag stands for a part of the lesson that is still to come, and the lesson clears
        // them as it goes.
        game.b_tutorial = game.b_terminoPrimeraFaseTutorial = game.b_terminoSegundaFaseTutorial = true;
        setMark(playedBefore);
    }
    launchSideGame({.intro = *canvas().animCerrarCortina,
                    .delay = curtainSeconds,
                    .music = Music::Claw,
                    .camera = game.camera(),
                    .openFlag = Estatica.b_pauseGamePorGarraGame,
                    .start = [&game, owed] {
                        canvas().OpenGarraInterfaz(false);
                        game.StartGame(owed);
                    }});
}

void MachineClaw::resumeClaw() {
    // A record of 0 means that no game was left over.
    if (const int owed = leftUnfinished(SideGame::Claw))
        whenMachineIsFree([this, owed] { openClaw(owed); });
}

void MachineClaw::BloquearCronometroGarra() {
    // Starting does not stop a running countdown, and two of them would take off two seconds every
    // second.
    CancelCronometroGarra();
    storeNow(lockedAtKey);
    Estatica._TIEMPO_QUE_QUEDA_TIMER_GARRA = fullLockSeconds();
    // What an earlier lock left, as little as nothing, would stand for this one after a kill.
    prefs().setFloat(secondsLeftKey, Estatica._TIEMPO_QUE_QUEDA_TIMER_GARRA);
    IniciarCronometroGarra();
    showReady(false);
}

void MachineClaw::SetCronometroGarra(bool reset) {
    const bool wasPlayed = prefs().has(lockedAtKey);
    if (wasPlayed) {
        constexpr float longestLock = 1e7f; // A float no longer counts single seconds far beyond it.
        float& secondsLeft = Estatica._TIEMPO_QUE_QUEDA_TIMER_GARRA;
        // Time spent away is not taken off: the stored instant goes only into the log.
        secondsLeft = prefs().getFloat(secondsLeftKey, fullLockSeconds(), 0, longestLock);
        logDebug("Cronometro GARRA : {} Tiempo actual: {} Tiempo guardado: {}", secondsLeft, nowMillis() / 1000,
                 storedInstant(lockedAtKey).value_or(0) / 1000);
        CancelCronometroGarra();
    }
    // A stored 0 still counts as locked here. The first tick then finds nothing left and shows the
    // button ready.
    const bool locked = wasPlayed && !reset;
    if (locked)
        IniciarCronometroGarra();
    showReady(!locked);
}

void MachineClaw::IniciarCronometroGarra() {
    const auto tick = [this] {
        float& secondsLeft = Estatica._TIEMPO_QUE_QUEDA_TIMER_GARRA;
        // From 125 this leaves 124 and shows 02:04; from 1 it leaves 0 and ends the lock.
        if (--secondsLeft > 0) {
            const int whole = int(secondsLeft);
            _CanvasGarra.csc->SetTextoCronometroGarra(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
            return;
        }
        secondsLeft = 0;
        // Without this, a restart would bring back the seconds that were stored last.
        prefs().setFloat(secondsLeftKey, 0);
        showReady(true);
        CancelCronometroGarra();
    };
    jobs().repeat(0, 1, Jobs::forever, tick, countdownTag);
}

void MachineClaw::PausarCronometroGarra() {
    CancelCronometroGarra();
    // Until the lock runs out, ticks change only the value in memory, so this store is what
    // carries the progress over to the next run.
    prefs().setFloat(secondsLeftKey, Estatica._TIEMPO_QUE_QUEDA_TIMER_GARRA);
}

void MachineClaw::CancelCronometroGarra() {
    jobs().kill(countdownTag);
}

} // namespace brinkfall
