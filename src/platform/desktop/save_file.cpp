#include "platform/desktop/save_file.h"

#include "engine/core/log.h"
#include "platform/desktop/save_reading.h"
#include "platform/desktop/sqlite.h"
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace brinkfall {
namespace {

namespace fs = std::filesystem;

constexpr auto restoredNotice = "Your save was damaged, so the last good copy was loaded.\nThe damaged file was kept.";
constexpr auto missingNotice = "Your save could not be found, so the last good copy was loaded.";
constexpr auto olderNotice = "Your save could only be read in part, so an older state of your game was loaded.\n"
                             "Nothing is saved over the newer one until the game starts again.";
constexpr auto newGameNotice = "Your save was damaged and there was no good copy, so a new game was started.\n"
                               "The damaged file was kept.";
constexpr auto lostNotice = "Your save could not be found and its copy was damaged, so a new game was started.\n"
                            "The damaged copy was kept.";

/// Waits until the file, or a folder's list of names, is on the disk itself.
void syncToDisk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // EINVAL: a file system that cannot sync such a file, and has nothing to wait for.
    if (descriptor < 0 || (fsync(descriptor) != 0 && errno != EINVAL)) {
        const int error = errno;
        if (descriptor >= 0)
            close(descriptor);
        throw std::runtime_error(fmt::format("{} cannot be synced: {}", path, std::strerror(error)));
    }
    close(descriptor);
}

void moveAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fileExists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file, number);
    // The side files go first: left behind, they would be taken for those of the next save.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fileExists(file + suffix))
            fs::rename(file + suffix, aside + suffix);
    }
}

/// Puts a copy of `from` in the place of `to`, whole or not at all.
void copyInPlace(const std::string& from, const std::string& to) {
    const std::string unfinished = to + ".restoring";
    fs::copy_file(from, unfinished, fs::copy_options::overwrite_existing);
    syncToDisk(unfinished);
    fs::rename(unfinished, to);
}

Database openForWriting(const std::string& file) {
    Database database(file);
    database.execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    return database;
}

} // namespace

struct SaveFile::Connection {
    explicit Connection(const std::string& file) : database(openForWriting(file)) {}

    void apply(const StoredChanges& changes) {
        for (const auto& [key, value] : changes) {
            if (value)
                put.run({key, *value});
            else
                erase.run({key});
        }
    }

    void applyAndSync(const StoredChanges& changes) {
        database.execute("PRAGMA synchronous = FULL");
        database.transact([&] {
            apply(changes);
            // Only a commit that writes a page syncs the earlier ones, and there may be no changes.
            database.execute("PRAGMA user_version = 1");
        });
        database.execute("PRAGMA synchronous = NORMAL");
    }

    Database database;
    Statement put{database, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2"};
    Statement erase{database, "DELETE FROM prefs WHERE key = ?"};
};

SaveFile::SaveFile(const std::string& folder)
    : lock_(folder), folder_(folder), file_(folder + "/save.db"), backup_(file_ + ".backup") {}

SaveFile::~SaveFile() {
    if (connection_)
        renewBackup();
}

PreferenceStore::Contents SaveFile::load() {
    Contents contents;
    const bool saveExists = fileExists(file_);
    if (auto saved = readSave(file_)) {
        contents.values = std::move(saved->values);
        if (saved->mayBeOlder) {
            contents.notice = olderNotice;
            newerOnDisk_ = true;
        }
    } else {
        auto copy = readSave(backup_);
        // A copy that cannot be read may still hold a game that can be mended by hand: no new game may replace it.
        backupDamaged_ = !copy && fileExists(backup_) && !isBlankDatabase(backup_);
        if (copy && (saveExists || !copy->values.empty())) {
            // A kill between moving a damaged save aside and putting the copy in its place leaves no save at all.
            contents = {std::move(copy->values), saveExists ? restoredNotice : missingNotice};
            repair_ = Repair::RestoreBackup;
        } else if (saveExists &&
                   !isBlankDatabase(file_)) { // A blank one is what a kill during the very first start leaves.
            contents.notice = newGameNotice;
            repair_ = Repair::StartAfresh;
        } else if (backupDamaged_) {
            contents.notice = lostNotice;
        }
    }
    if (contents.notice)
        logWarning("{}: {}", file_, *contents.notice);
    if (newerOnDisk_)
        return contents;

    try {
        connect();
        if (!contents.values.empty())
            renewBackup();
    } catch (const std::runtime_error& error) {
        // The first commit tries again, and tells the player.
        logWarning("{} cannot be written: {}", file_, error.what());
    }
    return contents;
}

void SaveFile::write(const StoredChanges& changes, bool sync) {
    if (newerOnDisk_)
        throw std::runtime_error("the save on the disk is newer than the game that was loaded");
    try {
        if (!connection_)
            connect();
        if (sync) {
            connection_->applyAndSync(changes);
            renewBackup();
        } else {
            connection_->database.transact([&] { connection_->apply(changes); });
        }
    } catch (const std::runtime_error&) {
        // A file that was opened read-only stays so, even after its owner has mended the permissions.
        connection_.reset();
        throw;
    }
}

void SaveFile::connect() {
    repairFiles();
    connection_ = std::make_unique<Connection>(file_);
}

// Each step leaves files from which the next start loads the same game: the damaged save, then no save, stands beside
// the copy until a whole copy has taken its place.
void SaveFile::repairFiles() {
    if (std::exchange(backupDamaged_, false)) {
        moveAside(backup_);
        syncToDisk(folder_);
    }
    if (repair_ == Repair::None)
        return;
    moveAside(file_);
    syncToDisk(folder_);
    if (repair_ == Repair::RestoreBackup) {
        copyInPlace(backup_, file_);
        syncToDisk(folder_);
    }
    repair_ = Repair::None;
}

void SaveFile::renewBackup() {
    const std::string unfinished = backup_ + ".new";
    try {
        fs::remove(unfinished);
        Statement(connection_->database, "VACUUM INTO ?").run({unfinished});
        syncToDisk(unfinished);
        fs::rename(unfinished, backup_);
        syncToDisk(folder_);
    } catch (const std::runtime_error& error) {
        logWarning("{} could not be renewed: {}", backup_, error.what());
        std::error_code ignored;
        fs::remove(unfinished, ignored);
    }
}

} // namespace brinkfall
