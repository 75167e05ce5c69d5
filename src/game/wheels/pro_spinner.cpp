/*
 * Runs the paid wheel from its price to its payout: a panel asks for Tips, the tap draws a row,
 * the landing shows it, and the price is asked again while the bank covers it. The payment stays
 * on the journal until the draw, when the prize's own records take its place. `ProSpinner` handles
 * the entrances and the closing, `ProSpinnerSystem` the play. They share the start-flow flag,
 * which decides where cancelling leads and whether pieces are held back in a list. `open` has to
 * come before the price is asked, since it sets the spin count and clears the last visit.
 */
#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/presentations.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/shop/wallet.h"
#include "game/side_games/launch.h"
#include "game/state/owed.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/wheels/wheel_model.h"
#include "game/wheels/wheel_panel_view.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {
namespace {

constexpr float offerAfterLanding = 2.2f;

// The first flag makes `OpenProSpinner` refuse a second opening; the second is the open flag that
// `PrizeWheel` was built with. They are raised and dropped together here.
void holdScreen(bool held) {
    Estatica.b_OtherGameSpecialCounterActived = held;
    Estatica.b_pauseGamePorProSpinner = held;
}

/// Returns the owed record of the Tips, which a close or a kill before the draw gives back.
int payForSpin() {
    const int price = _Prospinner._PAY_PRO_SPINNER_COST;
    _Sound.PlayOneShot(Sound::Click);
    // The charge and the record that can undo it are both made before the save, so one save holds
    // the two together.
    _Wallet.AddTips(-price);
    const int paidBack = _Owed.owe({.kind = OwedKind::Tips, .amount = price});
    play().SaveGame();
    _Firebaseevento.EventoSpend(events::spendVirtualCurrency, price, "ProSpinner");
    _Firebaseevento.Evento(events::selectProSpinner);
    canvas().proSpinnerPayToPlayPanel->active = false;
    return paidBack;
}

void leave() {
    _Flow.Flow(_Prospinner.b_esFlujoInicio ? _Flow.prospinner_flowinicial : _Flow.prospinner_mainmenu);
    // Cleared after the flow has been picked from it; the other way round, a cancel in the start
    // flow would lead to the main menu.
    _Prospinner.b_esFlujoInicio = false;
}

// Call it once the win has been added, so that the save made here contains it.
void reportWin(std::string_view currency, int amount, std::string_view plural) {
    play().SaveGame();
    _Firebaseevento.EventoEarn(currency, amount, fmt::format("Player wins {} {} in Pro Spinner", amount, plural));
}

} // namespace

// A bank that holds exactly the price is enough.
bool ProSpinner::isAffordable() const {
    return _Bank.tipsBank >= _PAY_PRO_SPINNER_COST;
}

void ProSpinner::AparecerProSpinnerFlujoInicial() {
    b_esFlujoInicio = true;
    holdScreen(true);
    _Sound.PlayOneShot(Sound::SideGameIntro);
    _Sound.PlayMusic(Music::Wheels);
    csc->open();
    csc->StartGameDesdeFlujoInicio();
}

// The start-flow flag is left as it stands, so a cancel after this entrance follows whichever flow
// was under way.
void ProSpinner::AparecerProSpinnerDesdeDailySpinner() const {
    canvas().hideWheel(*canvas().dailySpinnerPanel);
    _Dailyspinner.csc->camera->active = false;
    Estatica.b_pauseGamePorProSpinner = true;
    csc->open();
    csc->StartGameDesdeDailySpinner();
}

void ProSpinner::OpenProSpinner() {
    // Refused while another side game holds the screen or this wheel's camera is already on.
    if (Estatica.b_OtherGameSpecialCounterActived || Estatica.b_OtherGameActionActived || csc->camera->active)
        return;
    play().PauseGame();
    holdScreen(true);
    b_esFlujoInicio = false;

    const auto show = [this] {
        _Sound.PlayOneShot(Sound::SideGameIntro);
        _Sound.PlayMusic(Music::Wheels);
        csc->open();
    };
    // The price is asked in the second callback, when `open` has already set the count and cleared
    // the visit that the payment starts.
    _Animation.Cortinas(show, [this] { csc->StartDesdeBoton(); });
}

void ProSpinner::CloseProSpinner() const {
    canvas().PaintChallengePanel();
    canvas().hideWheel(*canvas().proSpinnerPanel);
    canvas().proSpinnerPayToPlayPanel->active = false;

    const auto hide = [this] {
        // Done inside the callback: until it runs, the flags raised at the opening still turn a
        // new opening away.
        csc->b_canPlay = false;
        Estatica.b_OtherGameActionActived = false;
        holdScreen(false);
        showMachine(*csc->camera);
    };
    _Animation.Cortinas(hide, [] {});
}

// Stands in the daily wheel's scene, so the daily system must be built and registered first. The
// rows, the spin count and the open flag are bound by reference, and the base class sees each
// later change to them.
ProSpinnerSystem::ProSpinnerSystem()
    : PrizeWheel(
          std::make_unique<WheelModel>(_Dailyspinner.csc->camera->scene, proLook, _Prospinner.proSpinnerCounterTable),
          *canvas().proSpinnerPanel, _Prospinner.proSpinnerCounterTable, machine().proSpinnerCounter,
          Estatica.b_pauseGamePorProSpinner) {
    machine().proSpinnerSystem = _Prospinner.csc = this;
}

void ProSpinnerSystem::open() {
    // One spin for each opening; `OpenPagarParaJugar` adds a further one for each later payment.
    machine().proSpinnerCounter = 1;
    _CanvasMainmenu.EnableMainMenu(false);
    showSideGame(*camera);
    canvas().OpenProSpinnerInterfaz();
    beginVisit();
}

void ProSpinnerSystem::StartDesdeBoton() {
    askPrice([this] { PlayInicio(); });
}

void ProSpinnerSystem::StartGameDesdeFlujoInicio() {
    // Starts the held list empty, so that it collects the pieces of this visit's draws alone.
    actionesGuardadasProSpinnerGame.clear();
    askPrice([this] { PlayInicio(); });
}

// Comes after each landing. With too few Tips the visit ends here without showing the panel.
void ProSpinnerSystem::OpenPagarParaJugar() {
    if (_Prospinner.isAffordable())
        askPrice([this] {
            // The last prize would stand over the new spin's intro.
            canvas().hideWheelPrizes();
            grantExtraSpin();
        });
    else
        leave();
}

// Nothing is charged until OK is pressed and the wallet reports the price covered. A refusal calls
// this method again, because both buttons' handlers serve a single press and have to be set anew.
// `paid` is captured by value, since the answer may come long after this call has returned.
void ProSpinnerSystem::askPrice(const Action& paid) {
    Button& ok = *canvas().proSpinnerPayToPlayButtonOK;
    Button& cancel = *canvas().proSpinnerPayToPlayButtonCancel;
    canvas().proSpinnerCostText->text = withThousands(_Prospinner._PAY_PRO_SPINNER_COST);
    canvas().proSpinnerPayToPlayPanel->active = true;

    const auto answer = [this, paid](bool covered) {
        if (!covered)
            return askPrice(paid);
        // The record is stored before `paid` starts the spin, so that the draw can find and settle
        // it.
        spinPaidBack_ = payForSpin();
        paid();
    };
    TarvoMono::SetButtonEventOnce(ok, [&cancel, answer] {
        // The shop may be about to open, and its answer must find the wheel still here.
        TarvoMono::RemoveButtonEvent(cancel);
        _Wallet.CheckCurrency(_Prospinner._PAY_PRO_SPINNER_COST, answer);
    });
    TarvoMono::SetButtonEventOnce(cancel, leave);
}

void ProSpinnerSystem::onSwipe() {
    _Firebaseevento.Evento(events::dailySpinner, "Pro");
}

void ProSpinnerSystem::drawPrize() {
    SetAnimationPremio();
    logDebug("Tirar pro spinner");
}

void ProSpinnerSystem::SetAnimationPremio() {
    const WheelRow row = _Prospinner.draw(_Prospinner.proSpinnerCounterTable);
    select(row);
    // The paid spin is drawn: its Tips are no longer given back, and the prize is owed in their stead.
    _Owed.pay(std::exchange(spinPaidBack_, 0));
    // In the start flow the records go to the list that `TirarPremiosProSpinner` later empties
    // onto the table; otherwise null leaves the pieces to fall in the usual way.
    std::vector<int>* held = _Prospinner.b_esFlujoInicio ? &actionesGuardadasProSpinnerGame : nullptr;
    // The silver falls as one rain; each special counter takes its own step, and so its own place in a held list.
    const bool onePerPiece =
        row.prize != WheelPrize::Silver && row.prize != WheelPrize::Counters && row.prize != WheelPrize::Tips;
    if (!onePerPiece)
        return owePrize(row, held);
    WheelRow step = row;
    step.experiencia = 1;
    // A row of three Bouncers makes three records of one piece each, while a row of Silver went
    // out above as a single record with its full amount.
    for (int i = 0; i < row.experiencia; ++i)
        owePrize(step, held);
}

void ProSpinnerSystem::onStop() {
    // Both times count from the tap. If the wheel takes 4 seconds to stop, the prize shows at 4
    // and the next offer comes at 6.2.
    jobs().timeline({
        {animationTime, [this] { SpinnerAnim_premio(selectedEvent.id); }},
        {animationTime + offerAfterLanding, [this] { OpenPagarParaJugar(); }},
    });
}

void ProSpinnerSystem::SpinnerAnim_premio(int id) {
    // The id doubles as the index, so the table must stay in id order.
    const WheelRow& row = _Prospinner.proSpinnerCounterTable.at(size_t(id));
    canvas().showWheelPrize(row, animationTime);
    // Counters and Tips are paid at the landing; the other prizes were already sent on their way
    // by the draw. Taking the record and adding the amount come before the save in `reportWin`,
    // which then holds both.
    if (row.prize == WheelPrize::Counters) {
        const int counters = takeBankedPrize();
        play().AddCounters(counters);
        reportWin(currency_names::counter, counters, "counters");
    } else if (row.prize == WheelPrize::Tips) {
        const int tips = takeBankedPrize();
        play().AddTips(tips);
        reportWin(currency_names::tip, tips, "tips");
    }
}

void ProSpinnerSystem::Close(bool intoStartFlow) {
    canvas().proSpinnerPayToPlayPanel->active = false;
    b_canPlay = false;
    _Prospinner.b_esFlujoInicio = false;
    // Into the start flow, the held pieces stay in their list; back at the machine, they are
    // dropped by the callback.
    if (intoStartFlow)
        _Flow.Flow(_Flow.prospinner_flowinicial);
    else
        returnToMachine(*camera, Estatica.b_pauseGamePorProSpinner, [] { machine().TirarPremiosProSpinner(); });
}

} // namespace brinkfall
