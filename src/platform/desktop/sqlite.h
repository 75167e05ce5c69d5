#pragma once

#include "platform/preferences.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace brinkfall {

/// A connection to an SQLite file. Here and in `Statement`, every failure throws `std::runtime_error`.
class Database {
public:
    enum class Access {
        /// Makes the file if it is missing.
        ReadWrite,
        ReadOnly,
        /// Without locks or side files, which a read-only folder or a full disk has no room for.
        Immutable,
    };

    explicit Database(const std::string& file, Access access = Access::ReadWrite);

    void execute(const char* sql);
    /// Stores everything that `work` does or, if it throws, nothing.
    void transact(const Action& work);

private:
    friend class Statement;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// One prepared statement, which can be run again and again. It must not outlive its database.
class Statement {
public:
    Statement(Database& database, const char* sql);

    /// Starts afresh, with a value for each `?`.
    void bind(std::initializer_list<StoredValue> values);
    /// Moves to the next row; false when there is none.
    bool step();
    /// Binds and runs a statement that gives no rows.
    void run(std::initializer_list<StoredValue> values);
    /// Nothing for a NULL.
    std::optional<StoredValue> column(int index) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

} // namespace brinkfall
