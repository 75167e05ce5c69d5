#pragma once

#include "platform/desktop/folder_lock.h"
#include "platform/preferences.h"

#include <memory>
#include <string>

namespace brinkfall {

/// The preferences in save.db, one WAL transaction a commit.
///
/// save.db.backup is the last good copy, renewed at the start, at every sync and at the end. It takes the place of a
/// save that cannot be read, which is kept as save.db.damaged-1, -2 and so on, or of one that is missing. A copy that
/// cannot be read is kept beside them in the same way, and is never written over.
class SaveFile final : public PreferenceStore {
public:
    /// Throws `std::runtime_error` when another game holds the folder.
    explicit SaveFile(const std::string& folder);
    ~SaveFile() override;

    Contents load() override;
    void write(const StoredChanges& changes, bool sync) override;

private:
    struct Connection;
    /// What must be done to the files before anything may be written.
    enum class Repair { None, RestoreBackup, StartAfresh };

    void connect();
    void repairFiles();
    void renewBackup();

    FolderLock lock_;
    std::string folder_;
    std::string file_;
    std::string backup_;
    Repair repair_ = Repair::None;
    /// The copy cannot be read: it is moved aside before anything may replace it.
    bool backupDamaged_ = false;
    /// What was loaded may be older than the save, which must then not be written over.
    bool newerOnDisk_ = false;
    std::unique_ptr<Connection> connection_;
};

} // namespace brinkfall
