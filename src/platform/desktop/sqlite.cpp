/*
 * Wraps SQLite's C calls in owning handles and turns their error codes into exceptions. A
 * `Database` opens the file through a URI that carries the access mode, and a `Statement` is
 * prepared on that connection. Values go in through `bind`, `step` moves along the rows, and
 * `column` copies out the current one.
 */
#include "platform/desktop/sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace brinkfall {
namespace {

/// Short, because the frame waits meanwhile.
constexpr int busyTimeoutMs = 20;

void check(int result) {
    if (result != SQLITE_OK)
        throw std::runtime_error(sqlite3_errstr(result));
}

std::string uriOf(const std::string& file, Database::Access access) {
    std::string uri = "file:";
    // These three would end the path or start an escape in a URI: "/a?b" becomes "file:/a%3Fb".
    for (const char letter : file)
        uri +=
            letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:X}", int{letter}) : std::string{letter};
    switch (access) {
    case Database::Access::ReadWrite: return uri;
    case Database::Access::ReadOnly: return uri + "?mode=ro";
    case Database::Access::Immutable: return uri + "?mode=ro&immutable=1";
    }
    return uri;
}

int bindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, since the bound values may be gone before
    // `step` runs.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

Database::Database(const std::string& file, Access access) : handle_(nullptr, sqlite3_close_v2) {
    // `mode=ro` in the URI narrows these flags, so a read-only open never creates a missing file.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uriOf(file, access).c_str(), &opened, flags, nullptr);
    // A failed open can still leave a handle that needs closing, so it is owned before `check` may
    // throw.
    handle_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::transact(const Action& work) {
    // Takes the write lock at once, so a competing writer makes this fail before `work` has begun.
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back already, so this may fail harmlessly.
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

Statement::Statement(Database& database, const char* sql) : handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database.handle_.get(), sql, -1, &prepared, nullptr));
    handle_.reset(prepared);
}

void Statement::bind(std::initializer_list<StoredValue> values) {
    // SQLite refuses new values on a statement that has been stepped and not reset.
    sqlite3_reset(handle_.get());
    int index = 0;
    for (const StoredValue& value : values)
        check(bindValue(handle_.get(), ++index, value));
}

bool Statement::step() {
    const int result = sqlite3_step(handle_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        check(result);
    return result == SQLITE_ROW;
}

void Statement::run(std::initializer_list<StoredValue> values) {
    bind(values);
    step();
}

std::optional<StoredValue> Statement::column(int index) const {
    sqlite3_stmt* row = handle_.get();
    switch (sqlite3_column_type(row, index)) {
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(row, index);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
        // The bytes last only until the next step or reset, hence the copy. An empty blob is a
        // null pointer of length 0 and gives an empty string.
        return std::string(bytes, bytes + sqlite3_column_bytes(row, index));
    }
}

} // namespace brinkfall
