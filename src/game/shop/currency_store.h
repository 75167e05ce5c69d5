#pragma once

#include "game/shop/purchase_panel.h"

#include <array>

namespace brinkfall {

/// One row of the currency store.
struct CurrencyGUIProduct {
    Button* button = nullptr;
    Label* buttonText = nullptr; ///< The price.
    Label* cantidad = nullptr;   ///< The amount; the pack's Tips. No-ads has none.
    Label* cantidad2 = nullptr;  ///< The pack's Counters.
};

/// The ways into the shop, and the small older store at its foot.
struct CanvasCurrencyStore : PurchasePanel {
    void buildCurrencyStore();

    /// Opens the shop at the Tips, over whatever is open; `back` runs when it is left.
    /// Only a forced one opens during a side game.
    void OpenCurrencyStore(Action back, bool forced);
    // From the game screen: to the Tips, and to the Counters.
    void OpenCurrencyStore();
    void OpenCountersStore();
    void OpenCurrencyStoreScrollCounters() { OpenCountersStore(); }

    void showCurrencyStore();
    void PaintCurrencyStore();
    /// Hides it. A purchase that waits is left to come whenever it will.
    void CloseCurrencyStoreGUI();
    /// Buys a row.
    void ComprarCurrency(size_t row);
    /// Counts, pays and reports a row of Counters or Tips.
    void creditCurrency(size_t row);
    /// Grants the no-ads item.
    void aplicarRemoveAds();

    Widget* currencyStore = nullptr;
    std::array<CurrencyGUIProduct, 8> productosCurrencyStore;
    Button* restorePurchaseb = nullptr;

private:
    /// Back to the shop under it.
    void leaveCurrencyStore();
    void restorePurchases();
    void hideNoAds();
};

} // namespace brinkfall
