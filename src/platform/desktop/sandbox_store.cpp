/*
 * Acts out a store against a local ledger, with switchable faults. A purchase waits in asking_
 * until the sheet's answer, and then sell records an order or fail reports why not. The game gets
 * its news through tell, which posts to the mailbox, so a listener is not called from inside the
 * request. An order is announced again on each fetchPurchases until it is confirmed.
 */
#include "platform/desktop/sandbox_store.h"

#include "platform/desktop/sandbox_prices.h"
#include "platform/files.h"
#include "platform/platform.h"

#include <algorithm>
#include <stdexcept>

namespace brinkfall {
namespace {

using Reason = PurchaseFailure::Reason;

// The slash is part of the name because it is appended directly to the data folder's path.
constexpr const char* ledgerName = "/sandbox_store.db";
constexpr const char* unreachable = "The store cannot be reached";

} // namespace

SandboxStore::SandboxStore(Platform& platform) : platform_(platform) {
    const StoreFaults& chosen = platform.settings.storeFaults;
    // A pending fault wins when declined is set as well.
    if (chosen.pending)
        faults.purchase = {.reason = Reason::ExistingPurchasePending, .reasonName = "ExistingPurchasePending"};
    else if (chosen.declined)
        faults.purchase = {.reason = Reason::PaymentDeclined, .reasonName = "PaymentDeclined"};
    faults.lateOrders = chosen.late;
    faults.confirmation = chosen.lostConfirmation;
}

void SandboxStore::connect() {
    // Connecting again drops a purchase that is still waiting for its answer.
    asking_.reset();
    // The network is looked at only here. The other requests go by connected_, so a device that
    // goes offline later still counts as connected until disconnect or the next connect.
    connected_ = platform_.device->isOnline() && !faults.connection;
    if (connected_)
        tell([](StoreListener& game) { game.onConnected(); });
    else
        tell([](StoreListener& game) { game.onConnectionFailed(unreachable); });
}

void SandboxStore::disconnect() {
    connected_ = false;
    tell([](StoreListener& game) { game.onDisconnected(); });
}

void SandboxStore::fetchProducts(std::span<const ProductDefinition> wanted) {
    if (!connected_ || faults.productsFetch)
        return tell([](StoreListener& game) { game.onProductsFetchFailed(unreachable); });
    // Cleared after the check above, so a failed fetch keeps the earlier catalogue.
    products_.clear();
    for (const auto& [id, consumable] : wanted) {
        const auto* listing = std::ranges::find(sandboxListings, id, &SandboxListing::id);
        // An id that is not listed is passed over without an error, and the fetch still succeeds.
        // One in faults.unavailable stays in the catalogue, marked as not for sale.
        if (listing == std::end(sandboxListings) || faults.missing.contains(id))
            continue;
        products_.push_back({.id = std::string(id),
                             .storeSpecificId = "sandbox." + std::string(id),
                             .title = std::string(listing->title),
                             .localizedPrice = std::string(listing->price),
                             .consumable = consumable,
                             .availableToPurchase = !faults.unavailable.contains(id)});
    }
    tell([](StoreListener& game) { game.onProductsFetched(); });
}

void SandboxStore::fetchPurchases() {
    if (!connected_ || faults.purchasesFetch)
        return tell([](StoreListener& game) { game.onPurchasesFetchFailed(unreachable); });
    // Making the ledger waits for the disk, so that is left to the first sale.
    if (!hasLedger())
        return tell([](StoreListener& game) { game.onPurchasesFetched({}); });
    try {
        OrderLedger ledger = openLedger();
        // Pending orders are posted ahead of the closing news: two unconfirmed orders give two
        // onPurchasePending calls and then one onPurchasesFetched.
        for (const Order& order : ledger.unconfirmed())
            tell([order](StoreListener& game) { game.onPurchasePending(order); });
        tell([owned = ledger.owned()](StoreListener& game) { game.onPurchasesFetched(owned); });
    } catch (const std::runtime_error& error) {
        // The text is copied because the exception is gone by the time the news is delivered.
        tell([why = std::string(error.what())](StoreListener& game) { game.onPurchasesFetchFailed(why); });
    }
}

void SandboxStore::purchase(const Product& product) {
    // One question is open at a time. A second purchase fails at once and leaves the first
    // waiting.
    if (asking_)
        fail(product, Reason::ExistingPurchasePending, "ExistingPurchasePending");
    else
        asking_ = product;
}

void SandboxStore::answer(bool buy) {
    // Taking the product out first closes the question whatever follows, so a repeated answer
    // finds nothing and returns.
    const std::optional<Product> product = std::exchange(asking_, std::nullopt);
    if (!product)
        return;
    if (!buy)
        return fail(*product, Reason::UserCancelled, "UserCancelled");
    if (!connected_)
        return fail(*product, Reason::PurchasingUnavailable, "PurchasingUnavailable");
    // Checked before sell, so a rehearsed failure leaves no order in the ledger.
    if (faults.purchase)
        return fail(*product, faults.purchase->reason, faults.purchase->reasonName);
    try {
        sell(*product);
    } catch (const std::runtime_error& error) {
        fail(*product, Reason::Unknown, error.what());
    }
}

void SandboxStore::sell(const Product& product) {
    OrderLedger ledger = openLedger();
    // The ledger's owned list leaves out consumables, so those can be bought repeatedly, while a
    // second sale of any other product is refused.
    if (std::ranges::count(ledger.owned(), product.id) > 0)
        return fail(product, Reason::DuplicateTransaction, "DuplicateTransaction");
    // Recorded before it is announced: if the game stops in between, the next fetchPurchases finds
    // the order.
    Order order = ledger.add(product);
    // Only the announced copy loses its product id. The ledger keeps it.
    if (faults.ordersWithoutProduct)
        order.productId.clear();
    if (!faults.lateOrders)
        tell([order](StoreListener& game) { game.onPurchasePending(order); });
}

void SandboxStore::confirm(const std::string& transactionId) {
    // Like a request over the network, it takes effect only on arrival.
    tell([this, transactionId](StoreListener& game) {
        // Tested on delivery, so a connection lost after confirm was called still makes it fail,
        // and the order stays unconfirmed.
        if (!connected_ || faults.confirmation)
            return game.onPurchaseConfirmed(transactionId, unreachable);
        // With no ledger nothing was sold, and there is nothing to confirm.
        if (!hasLedger())
            return game.onPurchaseConfirmed(transactionId, std::nullopt);
        std::optional<std::string> problem;
        try {
            // The ledger is opened for this one statement and closed at its end. A failure to open
            // or write becomes the problem reported below.
            openLedger().confirm(transactionId);
        } catch (const std::runtime_error& error) {
            problem = error.what();
        }
        game.onPurchaseConfirmed(transactionId, problem);
    });
}

void SandboxStore::fail(const Product& product, Reason reason, std::string name) {
    // The product's id is copied, so the news does not depend on the caller's product.
    tell([failure = PurchaseFailure{product.id, reason, std::move(name)}](StoreListener& game) {
        game.onPurchaseFailed(failure);
    });
}

void SandboxStore::tell(std::function<void(StoreListener&)> news) {
    platform_.mailbox.post([this, news = std::move(news)] {
        // The listener is looked up on delivery: one set in the meantime gets the news, and with
        // none it is dropped, along with any work inside it such as a confirmation.
        if (listener_)
            news(*listener_);
    });
}

OrderLedger SandboxStore::openLedger() const {
    // Opening creates the file and its table when they are missing, which is why callers that only
    // read ask hasLedger first.
    return OrderLedger(platform_.paths.data + ledgerName);
}

bool SandboxStore::hasLedger() const {
    return fileExists(platform_.paths.data + ledgerName);
}

} // namespace brinkfall
