#pragma once

#include "platform/settings.h"

#include <optional>
#include <string>

namespace brinkfall {

/// Opens the window and plays until it is closed. Throws `std::runtime_error`, with a message for the player, when the
/// game cannot run.
void runInWindow(const std::optional<std::string>& dataDir, const std::optional<StoreFaults>& storeFaults);

} // namespace brinkfall
