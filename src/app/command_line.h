#pragma once

#include "platform/settings.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace brinkfall {

struct CommandLine {
    std::optional<std::string> dataDir;
    bool debugLog = false;
    /// In place of those of settings.json.
    std::optional<StoreFaults> storeFaults;
    /// Set when the program ends at once: after the help or the version, or on a mistake.
    std::optional<int> exitStatus;
};

/// The status of a mistake on the command line, as other command-line programs use it.
inline constexpr int usageStatus = 2;

/// A mistake is told on one line of `err`, with the usage, so that a script's log shows it whole.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace brinkfall
