#include "game/machine/regeneration.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/analytics/events.h"
#include "game/challenge/challenge.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "game/prompts/notification_system.h"
#include "game/state/calendar.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr std::string_view awaySinceKey = "fechaIni";
constexpr std::string_view onlineTag = "OnlineRegenerationSystem";

constexpr int secondsPerMinute = 60;
constexpr double secondsPerDay = 24 * 60 * 60;

enum class Reminder { CountersFull, ChallengeReady, MachineRefilled };

int roomInBank() {
    return std::max(int(_Charm.actualRenerationLimit) - _Bank.counterBank, 0);
}

double secondsPerOfflineCounter() {
    return double(_Charm.regenerationOffTime) * secondsPerMinute;
}

int countersEarnedAway() {
    const std::int64_t now = nowMillis();
    const double secondsAway = double(now - storedInstant(awaySinceKey).value_or(now)) / 1000;
    if (secondsAway <= 0)
        return 0;
    return int(std::min<double>(secondsAway / secondsPerOfflineCounter(), roomInBank()));
}

/// Moves the moment from which the time away counts up to now, and never back: time before it has been paid, in play
/// or away, and a clock that is set back must not pay it again when it goes forward.
void markPaidUntilNow() {
    const std::int64_t now = nowMillis();
    if (now > storedInstant(awaySinceKey).value_or(now - 1))
        storeNow(awaySinceKey);
}

void closeWelcomeBack() {
    _Firebaseevento.Evento("Flow_6");
    canvas().countersMSG.youGot->active = true;
    Estatica.b_OtherGameActionActived = false;
    canvas().panelWelcomeBack->active = false;
    _Firebaseevento.Evento("Flow_7");
    if (Estatica.flujoCompletoDeInicio)
        machine().ResumeGame();
    else
        machine().FlujoInicioJuego();
}

void openWelcomeBack(int gain) {
    _Firebaseevento.Evento("Flow_1");
    logDebug("V6: OFFLINE COUNTERS REGENERADOS");
    Estatica.b_OtherGameActionActived = true;
    machine().PauseGame();
    _Firebaseevento.Evento("Flow_2");

    canvas().panelWelcomeBack->active = true;
    canvas().panelWelcomeBackText->text = gain < 10 ? fmt::format("{:02}", gain) : withThousands(gain);
    canvas().SetButtonEventOnce(*canvas().panelWelcomeBackButtonOK, [gain] {
        _Firebaseevento.Evento("Flow_4");
        canvas().countersMSG.youGot->active = false;
        _Firebaseevento.Evento("Flow_5");
        canvas().callBackStore(Gain::Counters, gain, 0, closeWelcomeBack);
    });
    _Firebaseevento.Evento("Flow_3");
}

void remind(Reminder reminder, double inSeconds) {
    const TituloTexto& text = Estatica.titulosMensajesOffline[indexOf(reminder)];
    Estatica._notifications->SendNotification({.title = std::string(text.titulo),
                                               .body = std::string(text.texto),
                                               .deliveryTime = nowMillis() + std::int64_t(inSeconds * 1000)});
}

} // namespace

void MachineRegeneration::OnlineRegenerationCounter() {
    secondsCounted_ = 0;
    jobs().repeat(
        0, 1, Jobs::forever, [this] { countSecond(); }, onlineTag);
}

void MachineRegeneration::countSecond() {
    // Play pays its own time, so a kill must not leave it to be paid as time away. Until this run has paid the time
    // away, or passed the start that would, the mark is where that time began.
    if (awayPaid_ || Estatica.flujoCompletoDeInicio || !prefs().has(awaySinceKey)) {
        awayPaid_ = true;
        markPaidUntilNow();
    }
    const bool full = float(_Bank.counterBank) >= _Charm.actualRenerationLimit;
    canvas().cronometroTapador->active = full;
    if (full) {
        canvas().cronometroText->text = "Full";
        return;
    }

    const int left = std::max(int(_Charm.regenerationOnTime) - ++secondsCounted_, 0);
    canvas().cronometroText->text = fmt::format("in {}:{:02}", left / secondsPerMinute, left % secondsPerMinute);
    if (left > 0)
        return;
    secondsCounted_ = 0;
    if (roomInBank() > 0) {
        machine().AddCounters(1);
        // The player's from the frame that shows it.
        machine().SaveGame();
        _Firebaseevento.EventoEarn(currency_names::counter, 1, "Counter Online Time Regeneration");
    }
}

void MachineRegeneration::OfflineRegenerationCounter() {
    logDebug("DEBUG NEW - ENTRAMOS A OFFLINE REGENERATION COUNTERS");
    const int gain = countersEarnedAway();
    _Firebaseevento.EventoEarn(currency_names::counter, gain, "OffLine Counter Regeneration");
    logDebug("DEBUG NEW - REGENERATION {}  {}", gain, _Gameplay.cantidadWelcomeBack);

    if (gain < _Gameplay.cantidadWelcomeBack) {
        _Firebaseevento.Evento("Flow_8");
        machine().FlujoInicioJuego();
    } else {
        openWelcomeBack(gain);
    }

    // The gain is saved with the moment that uses it up. What did not fill a whole period is dropped.
    machine().AddCounters(gain);
    machine().SaveGame();
    markPaidUntilNow();
    awayPaid_ = true;
    _Firebaseevento.Evento("Flow_9");
}

void MachineRegeneration::enterBackground() {
    // The wheels of the start-of-session flow pay before play has started.
    canvas().creditFlyingPrizes();
    machine().SaveGame();
    if (!Estatica.juegoEmpezado)
        return;
    // A shake whose push is not over is given back, with the table from before it.
    if (!machine().shakeIsUnstored())
        machine().SaveGamePhysics();
    markPaidUntilNow();
    CalcularNotificacionTiempoOffline();
    logDebug("juego guardado antes de pausear, juego pauseado");
    machine().PausarCronometroGarra();
}

void MachineRegeneration::leaveBackground() {
    if (!Estatica.juegoEmpezado)
        return;
    logDebug("juego despauseado");
    OfflineRegenerationCounter();
    if (challengeIsUnlocked())
        machine().StartChallengeTimer(false);
    machine().CheckDynamicLink(false);
    Estatica._notifications->IntentaMatarNotificacion();
    machine().SetCronometroGarra(false);
}

void MachineRegeneration::CalcularNotificacionTiempoOffline() const {
    if (const int missing = roomInBank(); missing > 0)
        remind(Reminder::CountersFull, missing * secondsPerOfflineCounter());

    const int day = _Challenge.GetDayChellengeIndex();
    logDebug("PROCESO 02: INDEX DAY CHALLENGE : {}", day);
    if (levelIndex() >= challengeUnlockLevel && _Challenge.challengeTimer > 0 && _Challenge.CompletoTodosLosTask(day))
        remind(Reminder::ChallengeReady, _Challenge.challengeTimer);

    remind(Reminder::MachineRefilled, Estatica._NOTIFICATION_OFFDAYS * secondsPerDay);
}

} // namespace brinkfall
