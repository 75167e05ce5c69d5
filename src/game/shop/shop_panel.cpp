/*
 * Fills the shop's widgets from `_Store`, wires their buttons and carries a purchase through to
 * its celebration. Opening the panel repaints it, and painting also renews the buy handlers. A tap
 * on a money item goes through `_Wallet.Comprar` and comes back to `credit`, a repaint and
 * `celebrate`, while single boosters are settled within the tap by `buyBoosters`. The widgets are
 * reached through `csc`, which the controller's constructor sets. A return, if there is one, runs
 * once, on leaving or after the celebration.
 */
#include "game/shop/shop_panel.h"

#include "engine/core/log.h"
#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/presentations.h"
#include "game/kit/format.h"
#include "game/kit/piece_pictures.h"
#include "game/shop/products.h"
#include "game/shop/purchase_manager.h"
#include "game/shop/sandbox_sheet.h"
#include "game/shop/shop_view.h"
#include "game/shop/store_tables.h"
#include "game/shop/wallet.h"
#include "game/state/estatica.h"
#include "game/state/panel_flows.h"
#include "game/state/play_control.h"

namespace brinkfall {
namespace {

constexpr float celebrationSeconds = 2;

std::string times(int amount) {
    return "x" + withThousands(amount);
}

/// Paints the row, and tells the sandbox's sheet what it holds.
void paintBundle(const DealRow& row, const Deal& deal, std::string_view productId) {
    row.counters->text = withThousands(deal.counters);
    row.tips->text = withThousands(deal.tips);
    std::vector<SheetGood> goods{{art::icons::counter, row.counters->text}, {art::icons::tip, row.tips->text}};
    // One named booster shows its own picture, several share a common one, and none hides the
    // picture together with the count, which is its child. "Bulldozer,Wall" with 5 gives two
    // pictures, each marked x5.
    for (size_t i = 0; i < row.boosters.size(); ++i) {
        const std::vector<BoosterKind> kinds = boostersNamed(deal.boosterWords()[i]);
        const DealBooster& booster = row.boosters[i];
        booster.picture->active = !kinds.empty();
        booster.picture->picture = kinds.size() == 1 ? boosterPicture(kinds[0]) : art::icons::boosters;
        booster.count->text = times(deal.numberOfBoosters);
        if (!kinds.empty())
            goods.push_back({booster.picture->picture, booster.count->text});
    }
    showOnSandboxSheet(productId, row.picture, std::move(goods));
}

} // namespace

// `view` is declared before `shopPanel` and so is built first, which the second initializer relies
// on. `csc` has to be set before the buttons are wired, as that code reads the widgets through it.
CanvasShopController::CanvasShopController() : view(std::make_unique<ShopView>()), shopPanel(view->front.root) {
    _CanvasShop.csc = this;
    _CanvasShop.SetBotonesEventos();
}

// Defined here, where `ShopView` is complete, because the header only declares it and `unique_ptr`
// needs the full type to delete it.
CanvasShopController::~CanvasShopController() = default;

void Presentations::ComprarAnimation(Action end) const {
    _Sound.SonidoDobleReward();
    showFor(*_CanvasShop.csc->view->animacionComprar, celebrationSeconds, std::move(end));
}

void ShopPanel::SetBotonesEventos() {
    TarvoMono::SetButtonEvent(*csc->view->front.back, [this] {
        if (b_conVuelta)
            HacerVueltaCallback();
        else
            _Flow.Flow(_Flow.shop_mainmenu);
    });
    TarvoMono::SetButtonEvent(*csc->view->currencyStoreButton, [] {
        _Sound.SonidoClickBoton();
        canvas().showCurrencyStore();
    });
}

// Hiding the shop gives up an awaited purchase only if the shop sells that product; any other is
// left alone.
void ShopPanel::EnablePanel(bool show) {
    if (show)
        PaintPanel();
    else if (sells(purchases().awaited()))
        purchases().abandon();
    csc->shopPanel->active = show;
}

void ShopPanel::Scroll(ShopSection section) {
    const ShopView& view = *csc->view;
    ScrollView& list = *view.front.list;
    switch (section) {
    case ShopSection::Top: return list.setProgress(0);
    case ShopSection::Counters: return scrollTo(list, *view.countersSection);
    case ShopSection::Tips: return scrollTo(list, *view.tipsSection);
    case ShopSection::Boosters: return scrollTo(list, *view.boostersSection);
    }
}

void ShopPanel::SetCallbackVuelta(Action back) {
    callbacksVolver = std::move(back);
    b_conVuelta = true;
}

void ShopPanel::HacerVueltaCallback() {
    // Cleared before the return runs, so that a return which opens the shop again with a new one
    // does not lose it.
    b_conVuelta = false;
    EnablePanel(false);
    runOnce(callbacksVolver);
}

void ShopPanel::PaintPanel() {
    const auto paintPacks = [this](const auto& cells, const auto& packs, const auto& ids, Picture icon) {
        const bool areBoosters = icon == art::icons::boosters;
        for (size_t i = 0; i < cells.size(); ++i) {
            const std::string amount = areBoosters ? times(packs[i].cantidad) : withThousands(packs[i].cantidad);
            cells[i].amount->text = amount;
            cells[i].price->text = products::shownPrice(ids[i], packs[i].precio);
            sellOn(*cells[i].button, ids[i], cells[i].picture, areBoosters ? amount : "+" + amount);
            showOnSandboxSheet(ids[i], cells[i].picture, {{icon, amount}});
        }
    };
    const ShopView& view = *csc->view;
    paintDeals();
    paintPacks(view.counters, _Store.counters, products::counters, art::icons::counter);
    paintPacks(view.tips, _Store.tips, products::tips, art::icons::tip);
    paintPacks(view.boostersPacks, _Store.boostersPacks, products::boosterPacks, art::icons::boosters);
    paintBoosters();
    // The no-ads banner may just have been switched off. Without this, a `scrollTo` in the same
    // frame would aim at positions from before the gap closed.
    restack(*view.front.list);
}

void ShopPanel::paintDeals() {
    for (size_t i = 0; i < _Store.deals.size(); ++i) {
        const DealRow& row = csc->view->deals[i];
        const std::string_view id = products::deals[i];
        // The no-ads row has no amount labels, so it must not reach `paintBundle`, which writes
        // through them.
        if (id == products::noAds) {
            row.button->active = !Estatica.removeADS;
            showOnSandboxSheet(id, row.picture, {});
        } else {
            paintBundle(row, _Store.deals[i], id);
        }
        row.price->text = products::shownPrice(id, _Store.deals[i].precio);
        sellOn(*row.button, id, row.picture, "");
    }
}

void ShopPanel::paintBoosters() {
    for (size_t i = 0; i < _Store.boosters.size(); ++i) {
        const PackCell& cell = csc->view->boosters[i];
        cell.amount->text = times(_Store.boosters[i].cantidad);
        cell.price->text = withThousands(_Store.boosters[i].precio);
        TarvoMono::SetButtonEvent(*cell.button, [this, i] { buyBoosters(i); });
    }
}

void ShopPanel::sellOn(Button& row, std::string_view productId, Picture picture, std::string amount) {
    // Repainting replaces the handler of the button that was tapped. The wallet holds its own copy
    // of this action, so `picture` and `amount` are still there for the celebration.
    const Action bought = [this, productId, picture, amount = std::move(amount)] {
        credit(productId);
        PaintPanel();
        celebrate(picture, amount);
    };
    TarvoMono::SetButtonEvent(row, [productId, bought] {
        _Sound.SonidoClickBoton();
        logDebug("Buying {}", productId);
        _Wallet.Comprar(productId, bought);
    });
}

void ShopPanel::buyBoosters(size_t row) {
    constexpr float dearest = 2e9f; // still an int
    const TipoCantidadTips& item = _Store.boosters[row];
    const int price = int(std::clamp(item.precio, -dearest, dearest));
    // Captures by reference are enough because `ComprarConTips` runs one of the two actions before
    // it returns. It has already charged the price by then, so `SaveGame` comes after both the
    // payment and the boosters.
    const auto bought = [&] {
        _Sound.SonidoClickBoton();
        _Booster.AddBoooster(item.tipo, item.cantidad, price);
        play().SaveGame();
        celebrate(boosterPicture(item.tipo), times(item.cantidad));
    };
    const auto refused = [this] {
        _Sound.SonidoErrorCompra();
        Scroll(ShopSection::Tips);
    };
    _Wallet.ComprarConTips(price, bought, refused);
}

void ShopPanel::celebrate(Picture picture, std::string amount) {
    csc->view->showBought(picture, std::move(amount));
    _Animation.ComprarAnimation([this] {
        if (b_conVuelta)
            HacerVueltaCallback();
    });
}

} // namespace brinkfall
