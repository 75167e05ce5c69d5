#include "platform/desktop/save_reading.h"

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "platform/desktop/sqlite.h"
#include "platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brinkfall {
namespace {

namespace fs = std::filesystem;

bool holdsSomething(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return !error && size > 0;
}

/// The file and its log in a folder of their own, where SQLite may make the log's index.
class PrivateCopy : Pinned {
public:
    explicit PrivateCopy(const std::string& file) : folder_(fs::temp_directory_path() / "brinkfall-save-XXXXXX") {
        if (!mkdtemp(folder_.data()))
            throw std::runtime_error("no temporary folder");
        try {
            fs::copy_file(file, this->file());
            fs::copy_file(file + "-wal", this->file() + "-wal");
        } catch (...) {
            removeFolder();
            throw;
        }
    }
    ~PrivateCopy() { removeFolder(); }

    std::string file() const { return folder_ + "/save.db"; }

private:
    void removeFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string folder_;
};

template <class Use>
using ReadResult = std::optional<std::invoke_result_t<Use, Database&>>;

template <class Use>
ReadResult<Use> tryToUse(const std::string& file, Database::Access access, const Use& use) {
    try {
        Database database(file, access);
        return use(database);
    } catch (const std::runtime_error& error) {
        logDebug("Reading {}: {}", file, error.what());
        return std::nullopt;
    }
}

/// Hands `use` the file with its last commits, opened so that nothing is made beside it.
template <class Use>
ReadResult<Use> readQuietly(const std::string& file, const Use& use, bool& mayBeOlder) {
    // Without a log the file is all there is, and the immutable form takes no locks and makes no side files.
    if (!holdsSomething(file + "-wal"))
        return tryToUse(file, Database::Access::Immutable, use);
    // SQLite reads a log only through its index, and would make a missing one beside the file.
    if (fileExists(file + "-shm")) {
        if (auto result = tryToUse(file, Database::Access::ReadOnly, use))
            return result;
    }
    try {
        const PrivateCopy copy(file);
        return tryToUse(copy.file(), Database::Access::ReadOnly, use);
    } catch (const std::runtime_error& error) {
        logWarning("{} could not be copied to read its log: {}", file, error.what());
    }
    // Where the folder can be written, an index beside the file does less harm than an older state.
    if (auto result = tryToUse(file, Database::Access::ReadOnly, use))
        return result;
    auto result = tryToUse(file, Database::Access::Immutable, use);
    mayBeOlder = result.has_value();
    return result;
}

bool isIntact(Database& database) {
    Statement check(database, "PRAGMA quick_check(1)");
    return check.step() && check.column(0) == StoredValue("ok");
}

/// Throws when the file is not a sound save.
StoredValues readValues(Database& database) {
    if (!isIntact(database))
        throw std::runtime_error("damaged");
    StoredValues values;
    Statement rows(database, "SELECT CAST(key AS TEXT), value FROM prefs WHERE key IS NOT NULL");
    while (rows.step()) {
        const auto key = std::get<std::string>(*rows.column(0));
        if (auto value = rows.column(1))
            values.emplace(key, std::move(*value));
        else
            logWarning("Saved \"{}\" has no value; using its default", key);
    }
    return values;
}

} // namespace

std::optional<SavedValues> readSave(const std::string& file) {
    if (!fileExists(file))
        return std::nullopt;
    SavedValues saved;
    auto values = readQuietly(file, readValues, saved.mayBeOlder);
    if (!values)
        return std::nullopt;
    saved.values = std::move(*values);
    return saved;
}

bool isBlankDatabase(const std::string& file) {
    bool mayBeOlder = false;
    const auto blank = readQuietly(
        file,
        [](Database& database) {
            return isIntact(database) && !Statement(database, "SELECT 1 FROM sqlite_schema").step();
        },
        mayBeOlder);
    return blank.value_or(false) && !mayBeOlder;
}

} // namespace brinkfall
