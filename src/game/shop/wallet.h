#pragma once

#include "engine/core/action.h"

#include <string_view>

namespace brinkfall {

/// Paying, in money or in Tips.
struct Wallet {
    /// Buys a product of the store. `success` runs when the player dismisses the result.
    void Comprar(std::string_view productId, Action success, Action failure = {}) const;
    /// Shows that result.
    void PanelCallback(bool restored, Action dismissed) const;
    /// Charges the price if the Tips cover it. Does not save.
    void ComprarConTips(int price, const Action& success, const Action& failure) const;
    /// Answers whether the Tips cover the amount, after a visit to the shop if they do not.
    void CheckCurrency(int amount, std::function<void(bool)> answer) const;
    void AddTips(int amount) const;
    void AddCounters(int amount) const;
};
inline constexpr Wallet _Wallet;

} // namespace brinkfall
