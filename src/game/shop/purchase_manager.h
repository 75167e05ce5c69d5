#pragma once

#include "engine/core/action.h"
#include "platform/store.h"

#include <set>

namespace brinkfall {

/// A purchase that went through. Hand it to `MyIAPManager::deliver`.
struct Purchase {
    bool restored = false;     ///< The store says that it was bought before.
    std::string transactionId; ///< Empty for a restored one, which has no order.
};

/// Talks to the store, and sees to it that each order is granted exactly once, whenever the game may die.
///
/// An order stays unconfirmed until its goods and its id are on the disk together. Until then the store brings it
/// again at the next start, where the id tells whether it is still to be granted.
class MyIAPManager final : StoreListener, Pinned {
public:
    using Callback = std::function<void(const Purchase&)>;

    /// Starts to connect. There is one attempt for each game scene.
    MyIAPManager();
    ~MyIAPManager();

    static std::vector<ProductDefinition> GetProductDefinitions();
    bool IsInitialized() const { return m_StoreController && productsFetched; }
    /// Whether the store said, at the start, that the player has bought this for good.
    bool owns(std::string_view productId) const;

    /// `done` hears of a purchase that went through. A failure is shown on the purchase panel instead.
    void BuyProductID(std::string_view productId, Callback done);
    /// Pauses the machine first. The caller's screen resumes it.
    void ComprarItem(std::string_view productId, Callback done);
    /// Runs `grant` unless this order was granted before, saves, and then confirms the order.
    void deliver(const Purchase& purchase, const Action& grant);

    /// The product whose purchase waits for the store, or empty.
    std::string_view awaited() const { return enCompra ? std::string_view(productInProgress_) : ""; }
    /// For a screen that closes while its purchase waits: whenever the order comes, it is granted as one left from an
    /// earlier run, and the screen hears nothing.
    void abandon();

private:
    void onConnected() override;
    void onConnectionFailed(std::string_view why) override;
    void onDisconnected() override;
    void onProductsFetched() override;
    void onProductsFetchFailed(std::string_view why) override;
    void onPurchasesFetched(const std::vector<std::string>& owned) override;
    void onPurchasesFetchFailed(std::string_view why) override;
    void onPurchasePending(const Order& order) override;
    void onPurchaseFailed(const PurchaseFailure& failure) override;
    void onPurchaseConfirmed(const std::string& transactionId, const std::optional<std::string>& problem) override;

    bool wasGranted(const std::string& transactionId) const;
    bool awaits(std::string_view productId) const { return enCompra && productId == productInProgress_; }
    void CompraAds(const Purchase& purchase); ///< Reports to the caller.
    void CompraNoRealizada();                 ///< Shows the failure.
    void deliverUnasked(const Order& order);

    Store* m_StoreController = nullptr;
    bool productsFetched = false;
    bool enCompra = false; ///< A purchase was started and has not gone through.
    Callback callback;
    std::string productInProgress_;
    std::vector<std::string> owned_;
    /// The orders that the store has heard confirmed in this run, whose marks are gone from the save.
    std::set<std::string, std::less<>> confirmed_;
};

/// Runs `action` as soon as play has started, when the save is loaded and the table can take prizes.
void whenPlayHasStarted(Action action);

} // namespace brinkfall
