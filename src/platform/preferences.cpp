/*
 * Keeps the saved values in a map in memory and passes differences on to a `PreferenceStore` in
 * batches. Getters look a key up through `find` and convert what they meet. Setters go through
 * `set`, which changes `values_` and notes the same change in `changes_`; removals note an entry
 * without a value. `commit`, `commitAndSync` and the destructor hand `changes_` to `write`, which
 * clears them only after the store has taken them, so a failed write loses nothing. Messages for
 * the player queue up in `notices_`.
 */
#include "platform/preferences.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace brinkfall {
namespace {

// After a failed write the next 120 calls of `commit` only count down, and the 121st tries again.
constexpr int commitsBetweenRetries = 120;
constexpr auto cannotSaveNotice = "Your game can't be saved right now. The disk may be full or read-only.\n"
                                  "The game will keep trying.";

// A text is parsed, so a number that was stored as text still serves `getInt` and `getFloat`.
std::optional<double> asNumber(const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return parseNumber<double>(std::get<std::string>(value));
}

} // namespace

Preferences::Preferences(std::unique_ptr<PreferenceStore> store) : store_(std::move(store)) {
    if (!store_)
        return;
    auto [values, notice] = store_->load();
    values_ = std::move(values);
    if (notice)
        notices_.push_back(*notice);
}

Preferences::~Preferences() {
    // Makes a last attempt even if `commit` is still counting down to a retry.
    if (!changes_.empty())
        write(false);
}

bool Preferences::has(std::string_view key) const {
    return find(key) != nullptr;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return getInt(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Preferences::getInt(std::string_view key, int fallback, int min, int max) const {
    const StoredValue* value = find(key);
    if (!value)
        return fallback;
    // A stored 3.0 reads as 3, while 3.5 gives the fallback. The range is checked before the cast,
    // because converting a double that does not fit an int is undefined; NaN fails the
    // comparisons.
    if (const auto number = asNumber(*value);
        number && *number >= min && *number <= max && *number == std::trunc(*number))
        return static_cast<int>(*number);
    // A fallback outside the range tells the caller that there is no value, and the caller decides what to use.
    if (fallback < min || fallback > max)
        logWarning("Saved \"{}\" is not a whole number from {} to {}, and is not used", key, min, max);
    else
        logWarning("Saved \"{}\" is not a whole number from {} to {}; using {}", key, min, max, fallback);
    return fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return getFloat(key, fallback, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

float Preferences::getFloat(std::string_view key, float fallback, float min, float max) const {
    const StoredValue* value = find(key);
    if (!value)
        return fallback;
    if (const auto number = asNumber(*value); number && *number >= min && *number <= max)
        return static_cast<float>(*number);
    logWarning("Saved \"{}\" is not a number from {} to {}; using {}", key, min, max, fallback);
    return fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    if (const StoredValue* value = find(key)) {
        if (const auto* text = std::get_if<std::string>(value))
            return *text;
        logWarning("Saved \"{}\" is not a text; using \"{}\"", key, fallback);
    }
    return std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, std::int64_t{value});
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, double{value});
}

void Preferences::setString(std::string_view key, std::string_view value) {
    // `get_if` takes a null pointer, so a missing key and a value of another type both give null
    // here and lead to `set`.
    const auto* current = std::get_if<std::string>(find(key));
    if (!current || *current != value)
        set(key, std::string(value));
}

void Preferences::remove(std::string_view key) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
        // An entry without a value stands for the removal. This must come before the erase, which
        // destroys the key that `entry` refers to.
        changes_[entry->first].reset();
        values_.erase(entry);
    }
}

void Preferences::removeAll() {
    for (const auto& [key, value] : values_)
        changes_[key].reset();
    values_.clear();
}

void Preferences::commit() {
    if (commitsUntilRetry_ > 0)
        --commitsUntilRetry_;
    else if (!changes_.empty())
        write(false);
}

bool Preferences::commitAndSync() {
    // Ignores the retry countdown, and calls the store even when no change is pending.
    return write(true);
}

std::optional<std::string> Preferences::takeNotice() {
    if (notices_.empty())
        return std::nullopt;
    std::string notice = std::move(notices_.front());
    notices_.erase(notices_.begin());
    return notice;
}

const StoredValue* Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void Preferences::set(std::string_view key, StoredValue value) {
    // Variants are equal only if their types match too: a stored integer 1 is replaced by a real
    // 1.0.
    if (const StoredValue* current = find(key); current && *current == value)
        return;
    changes_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::write(bool sync) {
    try {
        // Without a store the changes are simply dropped and the write counts as a success.
        if (store_)
            store_->write(changes_, sync);
    } catch (const std::runtime_error& error) {
        // Only the first failure in a row is logged. The search below keeps the notice from
        // queueing twice when an earlier one has not been taken yet.
        if (!std::exchange(failing_, true)) {
            logError("The game could not be saved: {}", error.what());
            if (std::ranges::find(notices_, cannotSaveNotice) == notices_.end())
                notices_.emplace_back(cannotSaveNotice);
        }
        commitsUntilRetry_ = commitsBetweenRetries;
        return false;
    }
    changes_.clear();
    // A nearly full disk takes some commits and refuses the next; only one that reached the disk ends the failure.
    if (sync)
        failing_ = false;
    commitsUntilRetry_ = 0;
    return true;
}

} // namespace brinkfall
