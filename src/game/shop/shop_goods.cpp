/*
 * Turns a paid product id into goods. `credit` looks the id up in the product tables, uses the row
 * it finds as an index into the same table of `_Store`, and sends the amounts on to `_Wallet` or
 * `_Booster`. Both lists must therefore keep the same order.
 */
#include "game/boosters/booster_inventory.h"
#include "game/boosters/booster_inventory_panel.h"
#include "game/shop/products.h"
#include "game/shop/shop_panel.h"
#include "game/shop/store_tables.h"
#include "game/shop/wallet.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

void creditDeal(const Deal& deal) {
    _Wallet.AddTips(deal.tips);
    _Wallet.AddCounters(deal.counters);
    for (const std::string_view word : deal.boosterWords())
        ShopPanel::AddParseBooster(word, deal.numberOfBoosters, 0);
}

void creditBoosterPack(int ofEach) {
    // The word for every booster makes `AddParseBooster` grant `ofEach` of each kind, so a pack of
    // 5 gives 35 boosters in all.
    ShopPanel::AddParseBooster(everyBoosterWord, ofEach, 0);
    prefs().setInt(keys::allBoostersUnlocked, 1);
    Estatica.b_ComproDesbloqueoBoosters = true;
    _CanvasBoosterInventory.csc->EnableMensajeAllBoosters(false);
}

} // namespace

bool ShopPanel::sells(std::string_view productId) {
    using namespace products;
    return rowOf(deals, productId) || rowOf(counters, productId) || rowOf(tips, productId) ||
           rowOf(boosterPacks, productId);
}

void ShopPanel::credit(std::string_view productId) {
    using products::rowOf;
    // Tested first because the no-ads id is also a row of `deals`: there it would pay out that
    // row's 2000 Counters and 1000 Tips.
    if (productId == products::noAds)
        _Store.NoMoreAds();
    else if (const auto deal = rowOf(products::deals, productId))
        creditDeal(_Store.deals[*deal]);
    else if (const auto counters = rowOf(products::counters, productId))
        _Wallet.AddCounters(_Store.counters[*counters].cantidad);
    else if (const auto tips = rowOf(products::tips, productId))
        _Wallet.AddTips(_Store.tips[*tips].cantidad);
    else if (const auto pack = rowOf(products::boosterPacks, productId))
        creditBoosterPack(_Store.boostersPacks[*pack].cantidad);

    int purchasesMade = storedCount(keys::shopPurchases);
    addSaturating(purchasesMade, 1);
    prefs().setInt(keys::shopPurchases, purchasesMade);
}

void ShopPanel::AddParseBooster(std::string_view word, int amount, int tipsCost) {
    // An unknown or empty word names no booster, so the loop grants nothing.
    for (const BoosterKind kind : boostersNamed(word))
        _Booster.AddBoooster(kind, amount, tipsCost);
}

} // namespace brinkfall
