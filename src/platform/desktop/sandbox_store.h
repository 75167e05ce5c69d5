#pragma once

#include "platform/desktop/order_ledger.h"

#include <set>

namespace brinkfall {

struct Platform;

/// A store that charges nothing and keeps its orders in sandbox_store.db. Each answer comes in the next frame.
class SandboxStore final : public Store, SandboxSheet {
public:
    /// The ways in which a store goes wrong, for rehearsing them.
    struct Faults {
        bool connection = false;
        bool productsFetch = false;
        bool purchasesFetch = false;
        bool confirmation = false;
        std::set<std::string, std::less<>> missing;     ///< Products left out of the catalogue...
        std::set<std::string, std::less<>> unavailable; ///< ...or listed but not for sale.
        std::optional<PurchaseFailure> purchase;        ///< The answer to Buy, instead of an order.
        bool lateOrders = false;                        ///< An order is recorded, but comes only with fetchPurchases.
        bool ordersWithoutProduct = false;
    };

    /// With the faults of the platform's settings.
    explicit SandboxStore(Platform& platform);

    void setListener(StoreListener* listener) override { listener_ = listener; }
    void connect() override;
    void fetchProducts(std::span<const ProductDefinition> wanted) override;
    const std::vector<Product>& products() const override { return products_; }
    void fetchPurchases() override;
    void purchase(const Product& product) override;
    void confirm(const std::string& transactionId) override;
    SandboxSheet* sandbox() override { return this; }

    /// Drops the connection, as a lost network would.
    void disconnect();

    Faults faults;

private:
    const Product* asking() const override { return asking_ ? &*asking_ : nullptr; }
    void answer(bool buy) override;

    void sell(const Product& product);
    void fail(const Product& product, PurchaseFailure::Reason reason, std::string name);
    void tell(std::function<void(StoreListener&)> news);
    OrderLedger openLedger() const;
    bool hasLedger() const;

    Platform& platform_;
    StoreListener* listener_ = nullptr;
    bool connected_ = false;
    std::vector<Product> products_;
    std::optional<Product> asking_;
};

} // namespace brinkfall
