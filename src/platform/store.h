#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

struct ProductDefinition {
    std::string_view id;
    bool consumable = true; ///< One that is not stays owned, and cannot be bought twice.
};

/// A product as the store describes it.
struct Product {
    std::string id;
    std::string storeSpecificId;
    std::string title;
    std::string localizedPrice;
    bool consumable = true;
    bool availableToPurchase = true;
};

/// A purchase that was paid for.
struct Order {
    std::string transactionId;
    std::string productId; ///< Empty when the store sent no product with it.
};

struct PurchaseFailure {
    enum class Reason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
    };

    std::string productId; ///< Empty when it is not known.
    Reason reason = Reason::Unknown;
    std::string reasonName; ///< In the store's own spelling.
};

/// Hears the store's answers, on the main thread and always in a later frame than the request.
class StoreListener {
public:
    virtual void onConnected() = 0;
    virtual void onConnectionFailed(std::string_view why) = 0;
    virtual void onDisconnected() = 0;
    virtual void onProductsFetched() = 0;
    virtual void onProductsFetchFailed(std::string_view why) = 0;
    /// The ids of the owned products that are not consumable.
    virtual void onPurchasesFetched(const std::vector<std::string>& owned) = 0;
    virtual void onPurchasesFetchFailed(std::string_view why) = 0;
    /// The store delivers an order again and again, in this run or a later one, until it is confirmed.
    virtual void onPurchasePending(const Order& order) = 0;
    virtual void onPurchaseFailed(const PurchaseFailure& failure) = 0;
    virtual void onPurchaseConfirmed(const std::string& transactionId, const std::optional<std::string>& problem) = 0;

protected:
    ~StoreListener() = default;
};

/// The question "buy this?" of a store that has no screen of its own. The game draws it.
class SandboxSheet {
public:
    /// None while nothing is asked.
    virtual const Product* asking() const = 0;
    virtual void answer(bool buy) = 0;

protected:
    ~SandboxSheet() = default;
};

/// The service that sells products for money.
class Store {
public:
    virtual ~Store() = default;

    /// With none, answers are dropped.
    virtual void setListener(StoreListener* listener) = 0;
    virtual void connect() = 0;
    virtual void fetchProducts(std::span<const ProductDefinition> wanted) = 0;
    /// Those of the last fetch that the store knows.
    virtual const std::vector<Product>& products() const = 0;
    /// Also delivers every order that is not confirmed yet.
    virtual void fetchPurchases() = 0;
    virtual void purchase(const Product& product) = 0;
    /// Tells the store that the order's goods are safely with the player.
    virtual void confirm(const std::string& transactionId) = 0;

    /// None for a store that really charges.
    virtual SandboxSheet* sandbox() = 0;
};

} // namespace brinkfall
