#pragma once

#include "engine/core/action.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brinkfall {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// What happened to each key since the last commit; no value means that it was removed.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// Where the preferences are kept between runs.
class PreferenceStore {
public:
    struct Contents {
        StoredValues values;
        /// For the player, when these are not the values that were last saved.
        std::optional<std::string> notice;
    };

    virtual ~PreferenceStore() = default;
    virtual Contents load() = 0;
    /// Stores all of the changes or none, on the disk itself if `sync`. Throws `std::runtime_error` when it cannot.
    virtual void write(const StoredChanges& changes, bool sync) = 0;
};

/// The saved state: integers, reals and texts by key. Reads come from memory, and writes wait there for the commit.
///
/// A getter returns `fallback` for a missing key. It does so too, with a warning that names the key, for a value that
/// does not read as the type asked for or lies outside the range given.
class Preferences : Pinned {
public:
    /// Without a store the values last as long as this object.
    explicit Preferences(std::unique_ptr<PreferenceStore> store = nullptr);
    ~Preferences();

    bool has(std::string_view key) const;
    /// As stored, or nothing for a missing key.
    const StoredValue* find(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    int getInt(std::string_view key, int fallback, int min, int max) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    float getFloat(std::string_view key, float fallback, float min, float max) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// In order.
    std::vector<std::string> keysStartingWith(std::string_view prefix) const;

    /// Setting the value that a key already has writes nothing.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void removeAll();

    /// Stores every change since the last commit, together or not at all. Call it once a frame: what could not be
    /// stored is kept and tried again some frames later.
    void commit();
    /// Commits and waits for the disk. False when the changes are not safe yet.
    bool commitAndSync();

    /// The next thing that the player must be told about the save, such as a damaged file or a full disk.
    std::optional<std::string> takeNotice();

private:
    void set(std::string_view key, StoredValue value);
    bool write(bool sync);

    std::unique_ptr<PreferenceStore> store_;
    StoredValues values_;
    StoredChanges changes_;
    std::vector<std::string> notices_;
    /// From a failed write until a synced one succeeds; the player is told once in that time.
    bool failing_ = false;
    int commitsUntilRetry_ = 0;
};

} // namespace brinkfall
