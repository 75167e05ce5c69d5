#pragma once

#include "platform/desktop/sqlite.h"
#include "platform/store.h"

namespace brinkfall {

/// The sandbox store's own record of what it sold. Each change is on the disk when its call returns.
/// Every failure throws `std::runtime_error`.
class OrderLedger {
public:
    explicit OrderLedger(const std::string& file);

    Order add(const Product& product);
    void confirm(const std::string& transactionId);

    /// Oldest first.
    std::vector<Order> unconfirmed();
    /// The ids of the products sold that are not consumable.
    std::vector<std::string> owned();

private:
    Database database_;
};

} // namespace brinkfall
