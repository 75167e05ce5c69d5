/*
 * Runs the start as a chain of stages that is entered again and again. Each call of
 * `FlujoInicioJuego` goes through the stages in order, and visited flags make it pass over those
 * already done. A stage that returns true has taken over and leads back here later, or has already
 * done so. When none takes over, the question counter may drop and the machine starts. Prizes that
 * the wheels saved are paid separately, by `PremiosSpinnerInicio`.
 */
#include "game/startup/session_flow.h"

#include "engine/core/log.h"
#include "game/ads/consent.h"
#include "game/analytics/events.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/state/calendar.h"
#include "game/state/panel_flows.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "game/wheels/wheel_prizes.h"
#include "game/wheels/wheel_systems.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr StoredMark playedBefore{"JUEGO_CARGADO_PRIMERA_VEZ", 1};
constexpr StoredMark updateNoticeChecked{"UpdateActualizacionV8", "activado"};
constexpr std::string_view usedOffersKey = "ofertasUsadas";

// Compared with `levelIndex()`, which counts from 0.
constexpr int updateNoticeLevel = 2;
constexpr float dailyPrizesDelay = 0.2f;
constexpr float proPrizesDelay = 2;

void dropQuestionCounter() {
    _Firebaseevento.Evento("Flow_30");
    _Drop.SoltarSpecialCounter(_Levelup.row(SpecialCounterKind::Question));
    markToday(keys::questionDay);
}

void startMachine() {
    logDebug("V6: COMIENZA JUEGO");
    _Firebaseevento.Evento("Flow_32");
    // Closes the flow, so that a late call of `FlujoInicioJuego` can't start the machine again.
    Estatica.flujoCompletoDeInicio = true;
    // Must be set before `click_startGame`, which uses up this permission and does nothing without
    // it.
    Estatica.puedeEmpezar = true;
    setMark(playedBefore);
    machine().click_startGame();
    machine().ResumeGame();
    // A level reached before a close or a kill comes up now, with the rewards that were drawn for it.
    machine().CheckLevelUp(0);
    _Firebaseevento.Evento("Flow_41");
    machine()._IDFA->_hyperBidManager.precargaBanner();
}

void pay(std::vector<int>& prizes, std::string_view wheel) {
    if (!prizes.empty())
        logDebug("V6: EJECUTANDO PREMIOS {} SPINNER", wheel);
    // The list is emptied before anything is queued, so a second call finds nothing to pay twice.
    for (const int owed : std::exchange(prizes, {}))
        _Drop.queue(owed);
}

} // namespace

void MachineSessionFlow::FlujoInicioJuego() {
    logDebug("-APP ENTRAMOS AL FLUJO INICIAL!!!");
    if (Estatica.flujoCompletoDeInicio)
        return;
    // The order is the order in which the player meets the stages, and the first true ends this
    // call.
    if (linkStage() || offlineStage() || dailySpinnerStage() || proSpinnerStage() || welcomeOfferStage() ||
        updateNoticeStage())
        return;
    // Drops the counter only if none is on the table and `b_OpenQuestion` still allows one, which
    // it does not once the day is marked.
    if (!Estatica.b_existeMonedaDePregunta && machine().b_OpenQuestion)
        dropQuestionCounter();
    startMachine();
}

bool MachineSessionFlow::IsPrimeraVezCargadoJuego() const {
    // Progress counts as well as the mark, so a player above the first level is a returning one
    // even without it.
    return isMarked(playedBefore) || levelIndex() > 0;
}

bool MachineSessionFlow::returnsTo(bool& visited) const {
    // For a new player the test stops before the exchange, so the stage is not marked as visited.
    return IsPrimeraVezCargadoJuego() && !std::exchange(visited, true);
}

bool MachineSessionFlow::linkStage() {
    if (!returnsTo(b_RevisarCheckDynamicLink))
        return false;
    logDebug("V6: DYNAMIC LINK CHECKED");
    // This enters the flow again at once, and the later stages run inside that call. True then
    // stops the outer call, which would otherwise go through to `startMachine` a second time.
    CheckDynamicLink(true);
    return true;
}

bool MachineSessionFlow::offlineStage() {
    if (!returnsTo(b_RevisoOfflineRegenarion))
        return false;
    logDebug("DEBUG NEW V6: OFFLINE REGENERATION CHECKED");
    machine().OfflineRegenerationCounter();
    return true;
}

bool MachineSessionFlow::dailySpinnerStage() {
    if (!returnsTo(b_RevisoDailySpinner))
        return false;
    logDebug("V6: DAILY SPINNER CHECKED");
    _Firebaseevento.Evento("Flow_10");
    if (Estatica.yaSalioDailySpinnerHoy) {
        _Firebaseevento.Evento("Flow_12");
        // The daily stage is marked by now, so the nested call moves on to the pro spinner.
        FlujoInicioJuego();
    } else {
        _Firebaseevento.Evento("Flow_11");
        _Flow.Flow(_Flow.flowinicial_dailyspinner);
    }
    return true;
}

// On the day's first start the daily spinner leads on to the pro spinner itself.
bool MachineSessionFlow::proSpinnerStage() {
    // The visit is used up only once the daily spinner has been out today. Until then the stage
    // can still come up in a later call.
    if (!Estatica.yaSalioDailySpinnerHoy || std::exchange(b_RevisoProSpinner, true))
        return false;
    _Firebaseevento.Evento("Flow_13");
    // With too few tips, false lets the same call go on to the welcome offer.
    if (_Bank.tipsBank < _Prospinner._PAY_PRO_SPINNER_COST)
        return false;
    _Firebaseevento.Evento("Flow_14");
    _Flow.Flow(_Flow.flowinicial_prospinner);
    return true;
}

bool MachineSessionFlow::welcomeOfferStage() {
    if (!returnsTo(b_RevisoWelcomeOffer))
        return false;
    logDebug("V6: WELCOME OFFER CHECKED");
    _Firebaseevento.Evento("Flow_15");
    if (Estatica.yaSalioWelcomeOfferHoy) {
        _Firebaseevento.Evento("Flow_21");
        FlujoInicioJuego();
    } else {
        _Firebaseevento.Evento("Flow_16");
        CallSpecialOffer();
    }
    return true;
}

bool MachineSessionFlow::updateNoticeStage() {
    if (!returnsTo(b_RevisoMensajeUpdate))
        return false;
    logDebug("V8: MENSAJE UPDATE CHECKED");
    _Firebaseevento.Evento("Flow_22");
    if (isMarked(updateNoticeChecked))
        return false;
    // Marked before the level is tested, so a player below level index 2 is not asked again at a
    // later start.
    setMark(updateNoticeChecked);
    _Firebaseevento.Evento("Flow_23");
    if (levelIndex() < updateNoticeLevel)
        return false;
    _Firebaseevento.Evento("Flow_24");
    _CanvasMainmenu.OpenMensajeUpdate();
    return true;
}

void MachineSessionFlow::CheckDynamicLink(bool firstCheck) {
    if (firstCheck)
        FlujoInicioJuego();
}

void MachineSessionFlow::CallSpecialOffer() {
    _Firebaseevento.Evento("Flow_17");
    // The day is marked only in the branches that open an offer. An offline start, or one at a low
    // level, leaves the offer open for a later start on the same day.
    if (!platform().device->isOnline()) {
        FlujoInicioJuego();
    } else if (Estatica.ofertasCompradasTotal >= _Welcomeoffer.spenderTotal) {
        _Firebaseevento.Evento("Flow_18");
        markToday(keys::welcomeOfferDay);
        // Spending is tested before level, so a player who meets both conditions gets this offer.
        canvas().OpenWelcomeOffer2();
    } else if (levelIndex() + 1 > _Welcomeoffer.limitLevelWelcomeOffer) {
        // With a limit of 5, level index 4 gives 5 and no offer, while index 5 gives 6 and opens
        // it.
        _Firebaseevento.Evento("Flow_19");
        markToday(keys::welcomeOfferDay);
        canvas().OpenWelcomeOffer1();
    } else {
        _Firebaseevento.Evento("Flow_20");
        FlujoInicioJuego();
    }
}

void MachineSessionFlow::PremiosSpinnerInicio() {
    auto& daily = machine().dailySpinnerSystem->actionesGuardadasDailySpinnerGame;
    auto& pro = machine().proSpinnerSystem->actionesGuardadasProSpinnerGame;
    if (daily.empty() && pro.empty())
        return;
    // Daily prizes shorten the wait for both lists to 0.2 s; pro prizes alone wait 2 s. The lists
    // are taken by reference and read when the job runs, so the spinner systems must still exist
    // then.
    jobs().after(daily.empty() ? proPrizesDelay : dailyPrizesDelay, [&daily, &pro] {
        pay(daily, "DAILY");
        pay(pro, "PRO");
    });
}

void MachineSessionFlow::OnDynamicLinkTest(std::string_view link) {
    logDebug("DEBUGGGGGGG");
    logDebug("{}", link);
    promolinks = parsePromoLinks(link);
    const std::string usedOffers = prefs().getString(usedOffersKey);
    // Only the first offer is checked. Whole ids are compared: with `a|bc` stored, `bc` is refused
    // and `b` is not.
    if (!promolinks.empty() && std::ranges::count(split(usedOffers, '|'), promolinks.front()._DLofferid) > 0) {
        logDebug("NO PUEDE USAR ESTA OFERTA ID REPETIDO");
        promolinks.front()._DLb_PuedeContinuar = false;
    }
}

} // namespace brinkfall
