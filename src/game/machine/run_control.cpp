/*
 * Freezes and thaws the table, tells whether a panel covers it, and wipes the player's progress. A
 * pause sets one flag and pauses the countdown jobs by tag, and a resume undoes both. The panel
 * checks build on one another: the challenge's list is the shortest, the machine adds the
 * challenge and the cards, and the banner adds the offers and the minigames. A reset blocks saving
 * and kills the jobs before it empties the table and asks for the scene again.
 */
#include "game/machine/run_control.h"

#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/boosters/booster_inventory_panel.h"
#include "game/cards/cards_panel.h"
#include "game/challenge/challenge.h"
#include "game/charms/charms.h"
#include "game/config/startup_gate.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/menus/sub_menus.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/shop/shop_panel.h"
#include "game/state/services.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

/// The countdowns that stand still with the machine.
void forEachCountdown(void (Jobs::*change)(std::string_view)) {
    (jobs().*change)(wallCountdownTag);
    (jobs().*change)(bouncerCountdownTag);
    // A pin's tag must still be in this list at the resume, or its job is not resumed from here.
    for (const std::string& pinTimer : Estatica.superInvokeClaves)
        (jobs().*change)(pinTimer);
}

// Each pointer is read without a check, so the widgets must exist by the time of the call.
bool anyIsOpen(std::initializer_list<const Widget*> panels) {
    return std::ranges::any_of(panels, [](const Widget* panel) { return panel->active; });
}

} // namespace

// The table takes no physics step while the flag is set.
void MachineRunControl::PauseGame() {
    Estatica.pause_physics = true;
    forEachCountdown(&Jobs::pause);
}

void MachineRunControl::ResumeGame() {
    Estatica.pause_physics = false;
    forEachCountdown(&Jobs::resume);
    _Firebaseevento.Evento("Flow_40");
}

bool MachineChallenge::PanelesCerradosParaChallenge() const {
    const CanvasController& ui = canvas();
    return !anyIsOpen({ui.settingsPanel, ui.currencyStore, ui.charmStore, ui.boostStore, ui.sharePopUp,
                       ui.noMoreCoinsAnimation, ui.achivementsPanel, ui.garraNotReadyPanel,
                       _CanvasPiggybank.csc->piggybankPanel, _CanvasPiggybank.csc->piggyBankObject,
                       _CanvasBoosterInventory.csc->boosterInventoryPanel, _CanvasShop.csc->shopPanel}) &&
           !_CanvasSubmenu.csc->b_IsSubPanelOpen;
}

bool MachineRunControl::panelesCerrados() const {
    // The gift box counts as a part of the challenge's panel.
    if (canvas().challengePanel->active || Estatica.b_pauseGamePorChallenge ||
        !machine().PanelesCerradosParaChallenge())
        return false;
    // The cards are tested last, so the message is logged only when they are the one thing in the
    // way.
    if (!_CanvasCards.csc->cardsPanel->active)
        return true;
    logDebug("Sorry pero esta abierto las cartas, no se podra ver el interetitial add");
    return false;
}

bool AdState::condicionDeMostrarBanner() const {
    if (!Estatica.juegoEmpezado || Estatica.b_OtherGameSpecialCounterActived || Estatica.b_OtherGameActionActived)
        return false;
    const CanvasController& ui = canvas();
    return machine().panelesCerrados() && !anyIsOpen({ui.InterstialSales1, ui.InterstialSales2, ui.panelWelcomeBack,
                                                      ui.WelcomeOffer1, ui.WelcomeOffer2, ui.panelLevelUp});
}

void MachineRunControl::clickResetGame() {
    // The old scene lives on for a few frames, and must neither play nor save itself back.
    Estatica.b_YaCargoPlayerPrefs = Estatica.juegoEmpezado = Estatica.b_game_is_ready_and_loaded = false;
    // SaveGame returns at once while b_YaCargoPlayerPrefs is false, so it cannot write the old
    // progress back after this line.
    prefs().removeAll();
    tweens().killAll();
    // Countdowns and delayed rewards already scheduled by the old game can no longer come due
    // while its scene lives on.
    jobs().killAll();
    StopGame();
    services.sceneLoader->loadGameScene();
}

void MachineRunControl::StopGame() {
    _Pool.clear();
    machine().coinVerifier.coinObjects.clear();
    machine().pusher.paused = true;
    machine().pusher.Reset();
    // This also keeps the cheers for small runs of tips silent until the player drops again, since
    // ActivarBigTip asks for a count above 0.
    machine().monedasLanzadas = 0;
    _Challenge.resetCounters();
    _Challenge.actualChallengeDay = 1;
    _Charm.actualCharmsLevel = _Charm.emptyLevels();
}

void MachineRunControl::StartGame() {
    StopGame();
    machine().fireTarvo->UpdateFirebaseVars();
}

} // namespace brinkfall
