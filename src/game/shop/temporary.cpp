// TEMPORARY: nothing can be bought with money, and the shop never opens.
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/shop/currency_store.h"
#include "game/shop/shop_panel.h"
#include "game/shop/store_tables.h"
#include "game/shop/wallet.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

namespace brinkfall {

void StoreTables::SetPreciosFirebase() {}
void StoreTables::NoMoreAds() {}

// Runs neither action, so no product is credited through it.
void Wallet::Comprar(std::string_view, Action, Action) const {}
void Wallet::ComprarConTips(int price, const Action& success, const Action& failure) const {
    const bool covered = _Bank.tipsBank >= price;
    // `covered` is worked out first, as the charge changes the balance it compares. With 10 Tips
    // and a price of 4 this adds -4 and picks `success`; with 3 Tips it adds 0 and picks
    // `failure`.
    AddTips(covered ? -price : 0);
    if (const Action& outcome = covered ? success : failure)
        outcome();
}
void Wallet::CheckCurrency(int amount, std::function<void(bool)> answer) const {
    answer(_Bank.tipsBank >= amount);
}
void Wallet::AddTips(int amount) const {
    machine().AddTips(amount);
}
void Wallet::AddCounters(int amount) const {
    machine().AddCounters(amount);
}

// `view` stays null, so nothing may wire or paint the shop's buttons here.
CanvasShopController::CanvasShopController() : shopPanel(placeholderPanel()) {
    _CanvasShop.csc = this;
}
void ShopPanel::EnablePanel(bool) {}
void ShopPanel::Scroll(ShopSection) {}
void ShopPanel::SetCallbackVuelta(Action) {}

void CanvasCurrencyStore::buildCurrencyStore() {
    currencyStore = placeholderPanel();
}
void CanvasCurrencyStore::OpenCurrencyStore(Action back, bool) {
    // Goes back to the caller at once, as no store is shown to come back from.
    runOnce(back);
}
void CanvasCurrencyStore::CloseCurrencyStoreGUI() {}
void CanvasCurrencyStore::OpenCountersStore() {}
void CanvasCurrencyStore::OpenTipsStore() {}
void CanvasCurrencyStore::callBackStore(Gain, int, int, Action done) {
    // Handed to the job queue instead of being called here.
    if (done)
        jobs().after(0, std::move(done));
}

} // namespace brinkfall
