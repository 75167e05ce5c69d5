/*
 * Sells the rows of the currency store: it paints prices and amounts, starts purchases, credits
 * what was bought and hides the no-ads offer once it is owned. A row number ties everything
 * together, as the product list, the table of gains and the widgets are all indexed by it.
 * Counters and Tips are credited on delivery while the panel announces them, whereas no-ads is
 * granted through its announcement.
 */
#include "game/shop/currency_store.h"

#include "game/shop/sandbox_sheet.h"

#include "art/icons.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/analytics/events.h"
#include "game/kit/format.h"
#include "game/shop/products.h"
#include "game/shop/purchase_manager.h"
#include "game/shop/shop_panel.h"
#include "game/shop/store_tables.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

// No-ads has to stay the last product, because its picture, its way of being granted and its
// hiding all go by this index.
constexpr size_t noAdsRow = products::currency.size() - 1;

// What a row gives and what it costs when the store supplies no price. The gain decides which of
// the two amounts count.
struct CurrencyRow {
    Gain gain;
    int counters;
    int tips;
    float fallbackPrice;
};

CurrencyRow currencyRow(size_t row) {
    const CurrencyStoreTuning& tuning = _Currencystore;
    // The rows must follow the order of the product list. The table is made anew at each call, so
    // it reflects the tuning values of that moment, and an index out of range throws.
    const std::array<CurrencyRow, products::currency.size()> rows{{
        {Gain::Counters, tuning.currencyItem1, 0, tuning._SET_1_COUNTERS_PRICE},
        {Gain::Counters, tuning.currencyItem2, 0, tuning._SET_2_COUNTERS_PRICE},
        {Gain::Counters, tuning.currencyItem3, 0, tuning._SET_3_COUNTERS_PRICE},
        {Gain::Tips, 0, tuning.currencyItem4, Estatica._SET_1_TIPS_PRICE},
        {Gain::Tips, 0, tuning.currencyItem5, Estatica._SET_2_TIPS_PRICE},
        {Gain::Tips, 0, tuning.currencyItem6, Estatica._SET_3_TIPS_PRICE},
        {Gain::CountersAndTips, tuning.currencyItem7b, tuning.currencyItem7a, Estatica._SET_PACKAGE_PRICE},
        {Gain::NoAds, 0, 0, Estatica._SET_REMOVEADS_PRICE},
    }};
    return rows.at(row);
}

} // namespace

void CanvasCurrencyStore::showCurrencyStore() {
    PaintCurrencyStore();
    currencyStore->bringToFront();
    currencyStore->active = true;
}

void CanvasCurrencyStore::CloseCurrencyStoreGUI() {
    currencyStore->active = false;
    // A purchase awaited for a product outside this store's list is left alone.
    if (products::rowOf(products::currency, purchases().awaited()))
        purchases().abandon();
}

void CanvasCurrencyStore::leaveCurrencyStore() {
    CloseCurrencyStoreGUI();
    _CanvasShop.PaintPanel();
}

void CanvasCurrencyStore::PaintCurrencyStore() {
    // Painting is what reports the screen view, so each repaint counts as another one.
    _Firebaseevento.Evento(events::screenView, "Shop");
    for (size_t i = 0; i < productosCurrencyStore.size(); ++i) {
        const CurrencyGUIProduct& view = productosCurrencyStore[i];
        const CurrencyRow row = currencyRow(i);
        view.buttonText->text = products::shownPrice(products::currency[i], withThousands(row.fallbackPrice));
        if (view.cantidad)
            view.cantidad->text = withThousands(row.gain == Gain::Counters ? row.counters : row.tips);
        if (view.cantidad2)
            view.cantidad2->text = withThousands(row.counters);
        // The pack passes both tests and lists two goods; no-ads has zero amounts and so lists
        // none.
        std::vector<SheetGood> goods;
        if (row.gain != Gain::Tips && row.counters > 0)
            goods.push_back({art::icons::counter, withThousands(row.counters)});
        if (row.gain != Gain::Counters && row.tips > 0)
            goods.push_back({art::icons::tip, withThousands(row.tips)});
        const Picture picture = i == noAdsRow            ? art::icons::no_ads
                                : row.gain == Gain::Tips ? art::icons::tip_pile
                                                         : art::icons::counter_pile;
        showOnSandboxSheet(products::currency[i], picture, std::move(goods));
    }
    if (Estatica.removeADS)
        hideNoAds();
}

void CanvasCurrencyStore::ComprarCurrency(size_t row) {
    // The row is looked up when the announcement runs, and only its number is captured.
    const auto announce = [this, row] {
        const CurrencyRow bought = currencyRow(row);
        callBackStore(bought.gain, bought.counters, bought.tips, nullptr);
    };
    // Leaving the panel while it connects also leaves this store, which abandons the purchase if
    // it is still awaited.
    showPurchasePanel(PurchaseNews::Connecting, [this] { leaveCurrencyStore(); });
    purchases().ComprarItem(products::currency.at(row), [this, row, announce](const Purchase& purchase) {
        // No-ads is delivered only when the panel runs its action, with the announcement passed as
        // the grant. Other rows hand creditCurrency to the delivery at once, so the credit does
        // not wait for the player to dismiss the panel.
        if (row == noAdsRow) {
            // Its announcement is its grant.
            showPurchasePanel(purchase.restored ? PurchaseNews::Restored : PurchaseNews::Complete,
                              [purchase, announce] { purchases().deliver(purchase, announce); });
            _Firebaseevento.EventoBuyRemoveAds();
        } else {
            showPurchasePanel(PurchaseNews::Complete, announce);
            purchases().deliver(purchase, [this, row] { creditCurrency(row); });
        }
    });
}

void CanvasCurrencyStore::creditCurrency(size_t row) {
    const CurrencyRow bought = currencyRow(row);
    // The count of purchases saturates, so it stops at its limit instead of wrapping round.
    addSaturating(Estatica.ofertasCompradasTotal, 1);
    // Testing for what the row is not lets the pack through both branches: it pays and reports
    // Tips, then Counters. A row of a single currency enters just one.
    if (bought.gain != Gain::Counters) {
        play().AddTips(bought.tips);
        _Firebaseevento.EventoEarn(currency_names::tip, bought.tips, "Buy Currency Tip");
    }
    if (bought.gain != Gain::Tips) {
        play().AddCounters(bought.counters);
        _Firebaseevento.EventoEarn(currency_names::counter, bought.counters, "Buy Currency Counter");
    }
}

void CanvasCurrencyStore::restorePurchases() {
    // The store answers the purchase of what is already owned by restoring it.
    if (purchases().owns(products::noAds))
        ComprarCurrency(noAdsRow);
    else
        showPurchasePanel(purchases().IsInitialized() ? PurchaseNews::NothingToRestore : PurchaseNews::Failed);
}

void CanvasCurrencyStore::aplicarRemoveAds() {
    hideNoAds();
    logDebug("LLAME AL APLICAR REMOVE ADS");
    _Store.NoMoreAds();
}

// Used both when a repaint finds ads already removed and when the grant arrives, so the row and
// the restore button disappear either way.
void CanvasCurrencyStore::hideNoAds() {
    productosCurrencyStore[noAdsRow].button->active = false;
    restorePurchaseb->active = false;
}

} // namespace brinkfall
