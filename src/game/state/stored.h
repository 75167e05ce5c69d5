#pragma once

#include "game/state/json_helper.h"

#include <cstdint>
#include <span>
#include <variant>

namespace brinkfall {

// Careful reads of the preferences. A value that is malformed or out of range counts as absent, with a warning that
// names its key.

/// Logs that (a piece of) the value under `key` cannot be used.
void warnOfBadValue(std::string_view key, std::string_view value);

/// A key whose presence records that something has happened. What is written is always `value`.
struct StoredMark {
    std::string_view key;
    std::variant<int, std::string_view> value;
};

/// Whether the mark is stored. Any other value counts too, with a warning, and is replaced by the mark: the key is
/// there only once it happened.
bool isMarked(const StoredMark& mark);
void setMark(const StoredMark& mark);

/// An integer that is not negative.
int storedCount(std::string_view key, int fallback = 0);
std::optional<std::string> storedText(std::string_view key);
/// Milliseconds since 1970, stored as decimal text.
std::optional<std::int64_t> storedInstant(std::string_view key);

/// Reads a comma list, with or without a last comma, by position. An element that is missing, malformed or below `min`
/// keeps its value.
void loadCommaList(std::string_view key, std::span<int> values, int min = 0);

/// The records of an {"Items":[...]} text.
template <class Record>
std::optional<std::vector<Record>> storedRecords(std::string_view key) {
    const auto text = storedText(key);
    if (!text)
        return std::nullopt;
    auto records = JsonHelper.FromJson<Record>(*text);
    if (!records)
        warnOfBadValue(key, *text);
    return records;
}

} // namespace brinkfall
