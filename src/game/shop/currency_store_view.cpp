/*
 * Builds the currency store's page: six packs, the mixed bag, the no-ads banner and the restore
 * button. The widgets of each product go into productosCurrencyStore, and the row number there is
 * what a press hands to the purchase. Every row has to be filled before the loop that wires the
 * buttons, since it follows each row's button pointer.
 */
#include "art/shop.h"
#include "game/audio/sound_player.h"
#include "game/shop/currency_store.h"
#include "game/shop/sandbox_sheet.h"
#include "game/shop/shop_cells.h"
#include "game/shop/shop_panel.h"

namespace brinkfall {
namespace {

constexpr std::string_view rowName = "productosCurrencyStore";

void addPacks(Widget& shelves, std::span<CurrencyGUIProduct, 6> rows) {
    // Same order as products::currency: counters in rows 0 to 2, tips in rows 3 to 5. Moving a
    // picture alone would show the wrong goods over a price.
    const std::array pictures{art::shop::counters_1, art::shop::counters_2, art::shop::counters_3,
                              art::shop::tips_1,     art::shop::tips_2,     art::shop::tips_3};
    // Six cells stand three to a row, hence the height of two rows.
    Widget& section = addSection(shelves, "Top-ups", art::icons::counter, 2 * packPitch);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PackCell cell = addPackCell(section, i, indexedName(rowName, i), pictures[i]);
        rows[i] = {cell.button, cell.price, cell.amount};
    }
}

CurrencyGUIProduct addMixedPack(Widget& shelves) {
    const Banner banner = addBanner(shelves, indexedName(rowName, 6), "Mixed Bag", Hue::Purple, art::shop::deal_1);
    Widget& goods = *banner.goods;
    // Both amounts start empty; the row keeps their labels so that they can be written later.
    Label& tips = goods.add<Amount>(Place::centre(-120, 0, 230, 68), art::icons::tip, "").label;
    Label& counters = goods.add<Amount>(Place::centre(120, 0, 230, 68), art::icons::counter, "").label;
    return {banner.button, banner.price, &tips, &counters};
}

} // namespace

void CanvasCurrencyStore::buildCurrencyStore() {
    buildPurchasePanel();
    buildSandboxSheet();

    const Storefront front = addStorefront("Kiosk", "currencyStoreBack");
    currencyStore = front.root;
    Widget& shelves = front.list->content;
    addPacks(shelves, std::span(productosCurrencyStore).first<6>());
    productosCurrencyStore[6] = addMixedPack(shelves);
    const Banner noAds = addNoAdsBanner(shelves, indexedName(rowName, 7));
    productosCurrencyStore[7] = {noAds.button, noAds.price};
    restorePurchaseb = &addFootButton(shelves, "restorePurchaseb", "Restore purchases", art::icons::reset);

    // The row is captured by value, because the loop variable is gone when a button is pressed.
    for (size_t row = 0; row < productosCurrencyStore.size(); ++row)
        TarvoMono::SetButtonEvent(*productosCurrencyStore[row].button, [this, row] { ComprarCurrency(row); });
    TarvoMono::SetButtonEvent(*restorePurchaseb, [this] { restorePurchases(); });
    TarvoMono::SetButtonEvent(*front.back, [this] {
        _Sound.SonidoClickBoton();
        leaveCurrencyStore();
    });
}

} // namespace brinkfall
