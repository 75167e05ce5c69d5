/*
 * Runs the booster bank: paints its cards from the stock and routes the taps. A card with stock
 * uses one and returns to the machine; an empty one leads to the shop. For a booster just
 * unlocked, the bank first paints as usual, then holds the page, plays the padlock clip and leaves
 * the gift's button as the way on. The view must have set csc before the panel is used, and
 * newToStore_ carries the new booster over to the store.
 */
#include "game/boosters/booster_inventory_panel.h"

#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory.h"
#include "game/boosters/booster_shelf.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/shop/shop_panel.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr float secondsUntilGiftIsUsable = 3;

/// The main menu waits under the store, which only resumes the machine when it closes.
constexpr PanelFlow boosterinventory_booststore{Paneles::boosterInventario, Paneles::mainMenu};

/// Darkens the page and leaves nothing to tap.
void holdPlayer(CanvasBoosterInventoryController& view) {
    BoosterShelf& shelf = *view.shelf;
    shelf.darkness.active = true;
    shelf.darkness.alpha = BoosterShelf::darknessAlpha;
    // PaintUnlock covers the other cards in its loop, but that loop leaves out UnlockAll.
    shelf[BoosterKind::UnlockAll].cover.active = true;
    shelf.setInteractable(false);
    shelf.page.back.interactable = false;
    view.boostStoreButton->interactable = false;
}

} // namespace

void BoosterInventoryPanel::OpenBoosterInventory() {
    _Firebaseevento.EventoVisitBoostMenu();
    PaintBoostInventory();
    EnablePanel(true);
}

void BoosterInventoryPanel::OpenBoosterInventory(BoosterKind unlocked) {
    OpenBoosterInventory();
    (*csc->shelf)[unlocked].setLock(BoosterLock::Shut);
    PaintUnlock(unlocked);
}

void BoosterInventoryPanel::EnablePanel(bool show) const {
    csc->boosterInventoryPanel->active = show;
}

void BoosterInventoryPanel::Cerrar() const {
    _Flow.Flow(_Flow.boosterinventory_mainmenu);
}

void BoosterInventoryPanel::PaintBoostInventory() {
    BoosterShelf& shelf = *csc->shelf;
    shelf.paintPlain();
    csc->EnableMensajeAllBoosters(!Estatica.b_ComproDesbloqueoBoosters);
    for (const BoosterKind kind : allBoosters)
        csc->SetCantidad(kind, _Booster.GetInventarioBooster(kind).cantidad);
    for (const InventarioBooster& booster : _Booster.inventario)
        shelf[booster.index].action.button.interactable = booster.isAvailable();
    SetEventosBotones();

    shelf.page.back.interactable = true;
    csc->SetButtonEvent(shelf.page.back, [this] {
        _Sound.SonidoClickBoton();
        Cerrar();
    });
    csc->boostStoreButton->interactable = _Booster.GetInventarioBooster(BoosterKind::SurgeCounter).isAvailable();
    csc->SetButtonEvent(*csc->boostStoreButton, [this] { goToStore(); });
}

void BoosterInventoryPanel::PaintUnlock(BoosterKind unlocked) {
    BoosterShelf& shelf = *csc->shelf;
    holdPlayer(*csc);
    for (const BoosterKind kind : allBoosters) {
        // The usual painting opens the lock of an available booster, and the clip needs it shut to
        // start from. Boosters above the player's level are shut too, even when a purchase has
        // made them available.
        if (kind == unlocked || levelIndex() < _Booster.GetInventarioBooster(kind).desbloqueo)
            shelf[kind].setLock(BoosterLock::Shut);
        shelf[kind].cover.active = kind != unlocked;
    }

    int& owned = _Booster.GetInventarioBooster(unlocked).cantidad;
    // Raised before the button is enabled, so the card reads Use and the tap goes to UsarBooster,
    // not to the shop.
    addSaturating(owned, 1);
    csc->SetCantidad(unlocked, owned);
    newToStore_ = unlocked;

    const BoosterSlot& slot = shelf[unlocked];
    _Sound.PlayOneShot(Sound::BoosterUnlockShort);
    slot.lock.animation.play(shortUnlockClip);
    // Copied into the delayed jobs, which outlive this call; slot stays valid because it refers to
    // a card kept in the shelf.
    const auto offerGift = [&slot] {
        slot.arrow.active = true;
        slot.action.button.interactable = true;
    };
    // The first booster's notice says that boosters are unlocked, so it waits for the padlock to burst.
    if (unlocked == BoosterKind::SurgeCounter)
        return jobs().after(shortUnlockSeconds, [&slot, offerGift] {
            slot.setLock(BoosterLock::Open);
            introduceBoosters(offerGift);
        });
    jobs().after(secondsUntilGiftIsUsable, [&slot, offerGift] {
        slot.setLock(BoosterLock::Open);
        offerGift();
    });
}

void BoosterInventoryPanel::SetEventosBotones() {
    // The stock is checked at the moment of the tap, so one wiring serves both before and after a
    // count changes.
    for (InventarioBooster& booster : _Booster.inventario)
        csc->SetButtonEvent((*csc->shelf)[booster.index].action.button, [this, &booster] {
            _Sound.SonidoClickBoton();
            if (booster.cantidad != 0 && booster.index != BoosterKind::UnlockAll)
                UsarBooster(booster);
            else
                BuyBooster(booster);
        });
}

void BoosterInventoryPanel::UsarBooster(InventarioBooster& booster) const {
    // The caller has checked that the stock is not zero. Both this and the effect come before
    // SaveGame, so the save follows the whole change.
    --booster.cantidad;
    booster.Habilidad();
    machine().AgregarProgresoAchievement(Tipos_trofeos::Booster_Surger, 1);
    machine().SaveGame();
    _Firebaseevento.Evento(events::useBoost, booster.nombre());
    Cerrar();
}

void BoosterInventoryPanel::BuyBooster(const InventarioBooster& booster) const {
    logDebug("Buy booster {}", booster.nombre());
    // Set before the flow starts, so that leaving the shop leads back to the bank.
    _CanvasShop.SetCallbackVuelta([] { _Flow.Flow(_Flow.mainmenu_boosterinventory); });
    _Flow.Flow(_Flow.boosterinventory_shop_scrollboosters);
}

void BoosterInventoryPanel::goToStore() {
    _Sound.SonidoClickBoton();
    if (newToStore_)
        canvas().OpenBoostStoreEspecial();
    else
        canvas().OpenBoostStore();
    // OpenBoostStore can refuse and leave the store hidden; the bank then stays up as it was.
    if (!canvas().boostStore->active)
        return;
    // Taking the value clears it, so the booster is presented once and later visits open the plain
    // store.
    canvas().PaintBoostStore(std::exchange(newToStore_, std::nullopt));
    _Flow.Flow(boosterinventory_booststore);
}

} // namespace brinkfall
