#pragma once

#include "platform/preferences.h"

#include <optional>
#include <string>

namespace brinkfall {

// Reads of a save that create no file beside it and change none, whatever it holds and wherever it lies.

struct SavedValues {
    StoredValues values;
    /// The last commits are in a log that could not be read, so these may be older than what the file holds.
    bool mayBeOlder = false;
};

/// Nothing when the file is missing or is not a sound save.
std::optional<SavedValues> readSave(const std::string& file);

/// A database without tables, as a kill during the very first start leaves it.
bool isBlankDatabase(const std::string& file);

} // namespace brinkfall
