/*
 * Sells boosters for tips and presents newly unlocked ones with a free use. A purchase checks the
 * bank, sets off the effect, then takes the price and saves; if the tips fall short, the currency
 * store opens with a callback that tries again. A presentation holds the page while the lock opens
 * and the text is read, then makes the next tap free. buildBoosterStore must come first, since it
 * makes the view and sets boostStore. Closing resumes the machine, behind a curtain when a
 * level-up is waiting.
 */
#include "game/boosters/booster_store.h"

#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory.h"
#include "game/boosters/booster_store_view.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "game/tutorial/tutorial.h"

namespace brinkfall {
namespace {

constexpr float presentedUseDelay = 1.1f;

constexpr auto analyticsNames =
    texts("BigCounter", "Walls", "Cascade", "Charm", "Bouncer", "LongPusher", "Walls+Bulldozer", "Unlock All");

bool canAfford(BoosterKind kind) {
    return _Bank.tipsBank >= Estatica.GetBoostByID(kind).cost;
}

/// False if nothing happened: the store does not lengthen a bouncer that is up.
bool apply(BoosterKind kind) {
    if (kind == BoosterKind::Bouncer && machine().b_BouncerActivado)
        return false;
    if (kind == BoosterKind::UnlockAll)
        Estatica.ComprarDesbloqueoBooster();
    else
        _Booster.GetInventarioBooster(kind).Habilidad();
    return true;
}

void reportPurchase(BoosterKind kind, int price) {
    const std::string_view name = analyticsNames[indexOf(kind)];
    _Firebaseevento.EventoSpend(events::spendVirtualCurrency, price, name);
    _Firebaseevento.EventoBuyBoost(name, price);
}

void finishInterruptedLevelUp() {
    if (Estatica.b_pauseDeLevelUp)
        canvas().ApagarDesbloqueoFeatures();
}

} // namespace

void CanvasBoosterStore::buildBoosterStore() {
    view_ = std::make_shared<BoosterStoreView>();
    boostStore = &view_->shelf.page.root;
    TarvoMono::SetButtonEvent(view_->flechaAtrasPanelBoost, [this] {
        _Sound.SonidoClickBoton();
        CloseBoostStore();
    });
}

void CanvasBoosterStore::OpenBoostStore() {
    if (Estatica.b_OtherGameSpecialCounterActived || !Estatica.b_CanClick ||
        Estatica._tutorial->booster_tapador->active)
        return;
    machine().PauseGame();
    OpenBoostStoreEspecial();
    view_->shelf.setInteractable(true);
}

// Shows the store without the checks, the pause or the enabled buttons of OpenBoostStore; the bank
// uses it for a booster to present.
void CanvasBoosterStore::OpenBoostStoreEspecial() {
    boostStore->active = true;
}

void CanvasBoosterStore::PaintBoostStore(std::optional<BoosterKind> highlight) {
    _Firebaseevento.Evento(events::screenView, "Boost");
    BoosterShelf& shelf = view_->shelf;
    shelf.paintPlain();
    // The last booster to unlock stands for them all: while it is unavailable, there is something
    // left to sell.
    view_->showUnlockAll(!_Booster.GetInventarioBooster(allBoosters.back()).isAvailable());
    // Wired at each painting, which also puts the paid handler back where a free one may be left.
    for (const BoostStore& row : _Boosterstore.boostStoreList) {
        view_->showPrice(row.index, Estatica.GetBoostByID(row.index).cost);
        TarvoMono::SetButtonEvent(shelf[row.index].action.button, [this, kind = row.index] {
            BuyBoost(kind);
            if (kind != BoosterKind::UnlockAll)
                _Sound.SonidoClickBoton();
        });
    }
    // handOver turns it on again, so a presentation cannot be left halfway by this button.
    view_->flechaAtrasPanelBoost.interactable = !highlight;
    if (highlight)
        present(*highlight);
}

void CanvasBoosterStore::present(BoosterKind kind) {
    BoosterShelf& shelf = view_->shelf;
    const BoosterSlot& slot = shelf[kind];
    shelf.setInteractable(false);
    view_->darkenAround(kind);
    view_->showFree(kind);

    const auto handOver = [this, kind, &slot] {
        slot.setLock(BoosterLock::Open);
        view_->flechaAtrasPanelBoost.interactable = true;
        offerFreeUse(kind, presentedUseDelay);
    };
    if (kind == BoosterKind::SurgeCounter) {
        slot.setLock(BoosterLock::Blank);
        return introduceBoosters(handOver);
    }

    // For Cascade, at index 2, this blanks SurgeCounter and Walls; later cards keep the locks that
    // paintPlain gave them.
    for (const BoosterKind earlier : std::span(allBoosters).first(indexOf(kind)))
        shelf[earlier].setLock(BoosterLock::Blank);
    slot.setLock(BoosterLock::Shut);
    const auto openLock = [&slot] {
        slot.lock.animation.play(unlockClip);
        _Sound.PlayOneShot(Sound::BoosterUnlock);
    };
    const auto explain = [kind, &slot, handOver] {
        slot.arrow.active = true;
        // Texts 0 and 1 belong to introduceBoosters, so Walls, at index 1, reads text 2.
        _CanvasMainmenu.OpenInfoPanel(Estatica.booster_textos_ayuda[indexOf(kind) + 1],
                                      [handOver] { _CanvasMainmenu.CloseInfoPanel(handOver); });
    };
    // The unlock clip lasts 4 seconds from 0.55, so the text comes after it has ended.
    jobs().timeline({{0.55f, openLock}, {5, explain}});
}

void CanvasBoosterStore::offerFreeUse(BoosterKind kind, float delay) {
    const BoosterSlot& slot = view_->shelf[kind];
    Button& button = slot.action.button;
    slot.arrow.active = true;
    button.interactable = true;
    TarvoMono::SetButtonEvent(button, [this, kind, delay, &button] {
        BuyBoostEspecial(kind, delay);
        button.interactable = false;
        // One free use: the next tap on this button goes through BuyBoost and pays.
        TarvoMono::SetButtonEvent(button, [this, kind] { BuyBoost(kind); });
    });
}

void CanvasBoosterStore::BuyBoost(BoosterKind kind) {
    if (!canAfford(kind))
        return topUpFor(kind);
    const int price = Estatica.GetBoostByID(kind).cost;
    machine().AgregarProgresoAchievement(Tipos_trofeos::Booster_Surger, 1);
    // Returning here leaves the tips untouched when a bouncer is already up.
    if (!apply(kind))
        return;
    reportPurchase(kind, price);
    _Sound.PlayOneShot(Sound::Click);
    _Bank.tipsBank -= price;
    machine().SaveGame();
    if (kind != BoosterKind::UnlockAll)
        CloseBoostStore();
}

void CanvasBoosterStore::topUpFor(BoosterKind kind) {
    _Sound.PlayOneShot(Sound::Refusal);
    Estatica.actualBoostIdForBuyCallbackSales = kind;
    const auto retry = [this] {
        // Cleared as it is read, so a second call finds nothing waiting to be bought.
        const auto waiting = std::exchange(Estatica.actualBoostIdForBuyCallbackSales, std::nullopt);
        // The price is checked again because the player may return with too few tips, and BuyBoost
        // would then open the currency store once more.
        if (waiting && canAfford(*waiting))
            BuyBoost(*waiting);
        canvas().CloseCurrencyStoreGUI();
    };
    canvas().OpenCurrencyStore(retry, false);
}

void CanvasBoosterStore::BuyBoostEspecial(BoosterKind kind, float delay) {
    _Sound.SonidoClickBoton();
    // The store starts to close at once and the effect follows after the delay. No tips are taken
    // and no purchase is reported.
    jobs().after(delay, [kind] {
        if (!apply(kind))
            return;
        _Sound.PlayOneShot(Sound::Click);
        canvas().HabilitarPoolAnimation();
        machine().SaveGame();
    });
    CloseBoostStore();
}

void CanvasBoosterStore::CloseBoostStore() {
    const auto close = [this] {
        machine().ResumeGame();
        // The booster bank that leads here took the toasts off the screen.
        canvas().HabilitarPoolAnimation();
        boostStore->active = false;
    };
    if (!Estatica.b_pauseDeLevelUp)
        return close();

    // The page stays up for 0.8 seconds while the curtain plays, and taps in that time must not
    // start a purchase.
    view_->shelf.setInteractable(false);
    view_->flechaAtrasPanelBoost.interactable = false;
    TarvoMono::PlayAnimation(*canvas().cortinaLevelUpAnimation, curtainClip);
    jobs().timeline({{0.8f, close}, {0.8f, finishInterruptedLevelUp}});
}

} // namespace brinkfall
