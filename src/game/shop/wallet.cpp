/*
 * Settles payments: money through `purchases()`, where the outcome waits until the player
 * dismisses the result panel, and Tips against `_Bank.tipsBank`, where it runs within the call.
 */
#include "game/shop/wallet.h"

#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/shop/purchase_manager.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"

namespace brinkfall {

void Wallet::Comprar(std::string_view productId, Action success, Action failure) const {
    const Action outcome = success ? std::move(success) : std::move(failure);
    purchases().BuyProductID(productId, [this, outcome](const Purchase& purchase) {
        PanelCallback(purchase.restored, [purchase, outcome] {
            _Sound.SonidoClickBoton();
            if (outcome)
                purchases().deliver(purchase, outcome);
        });
    });
}

void Wallet::PanelCallback(bool restored, Action dismissed) const {
    canvas().showPurchasePanel(restored ? PurchaseNews::Restored : PurchaseNews::Complete, std::move(dismissed));
}

void Wallet::ComprarConTips(int price, const Action& success, const Action& failure) const {
    const bool covered = _Bank.tipsBank >= price;
    // Widened before the minus sign, since negating the lowest int would overflow.
    if (covered)
        addSaturating(_Bank.tipsBank, -std::int64_t{price});
    if (const Action& outcome = covered ? success : failure)
        outcome();
}

void Wallet::CheckCurrency(int amount, std::function<void(bool)> answer) const {
    if (_Bank.tipsBank >= amount)
        return answer(true);
    // The balance is read again when this runs, so Tips gained during the visit count: with 2 Tips
    // of the 6 needed and 180 more bought, the answer is true. It is given before the store is
    // closed.
    const auto askAgain = [amount, answer = std::move(answer)] {
        answer(_Bank.tipsBank >= amount);
        canvas().CloseCurrencyStoreGUI();
    };
    canvas().OpenCurrencyStore(askAgain, true);
}

void Wallet::AddTips(int amount) const {
    play().AddTips(amount);
}

void Wallet::AddCounters(int amount) const {
    play().AddCounters(amount);
}

} // namespace brinkfall
