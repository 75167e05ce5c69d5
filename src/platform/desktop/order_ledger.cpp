/*
 * Records sales in an SQLite table, one row for each order. A row starts unconfirmed, is listed by
 * unconfirmed until confirm marks it, and is not deleted here.
 */
#include "platform/desktop/order_ledger.h"

namespace brinkfall {
namespace {

// Gives an empty text for a column that holds no text, such as a NULL.
std::string textAt(const Statement& row, int column) {
    const auto value = row.column(column);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : "";
}

} // namespace

OrderLedger::OrderLedger(const std::string& file) : database_(file) {
    // The ids are random, so that a new ledger repeats none that a save remembers.
    database_.execute("CREATE TABLE IF NOT EXISTS orders("
                      "id TEXT PRIMARY KEY DEFAULT (lower(hex(randomblob(12)))), product TEXT NOT NULL, "
                      "consumable INTEGER NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0)");
}

Order OrderLedger::add(const Product& product) {
    Order order{.productId = product.id};
    database_.transact([&] {
        // The id is left to the column's default, 12 random bytes written as 24 hex digits, and
        // RETURNING brings it back from the same statement.
        Statement insert(database_, "INSERT INTO orders(product, consumable) VALUES(?, ?) RETURNING id");
        insert.bind({product.id, std::int64_t{product.consumable}});
        // Stepping until no row is left lets the insert run to its end before the transaction
        // commits.
        while (insert.step())
            order.transactionId = textAt(insert, 0);
    });
    return order;
}

void OrderLedger::confirm(const std::string& transactionId) {
    // An unknown id changes no row, and confirming twice leaves the same result.
    Statement(database_, "UPDATE orders SET confirmed = 1 WHERE id = ?").run({transactionId});
}

std::vector<Order> OrderLedger::unconfirmed() {
    std::vector<Order> orders;
    // The ids are random and say nothing of age, so the order comes from rowid, which grows with
    // each insert.
    Statement rows(database_, "SELECT id, product FROM orders WHERE NOT confirmed ORDER BY rowid");
    while (rows.step())
        orders.push_back({textAt(rows, 0), textAt(rows, 1)});
    return orders;
}

std::vector<std::string> OrderLedger::owned() {
    std::vector<std::string> products;
    // Confirmation plays no part: a product counts as owned from the moment its sale is recorded.
    Statement rows(database_, "SELECT product FROM orders WHERE NOT consumable");
    while (rows.step())
        products.push_back(textAt(rows, 0));
    return products;
}

} // namespace brinkfall
