#pragma once

#include "engine/core/action.h"
#include "engine/core/log.h"

#include <string>

namespace brinkfall {

/// Collects the warnings and errors that are logged while it lives.
class CapturedWarnings : Pinned {
public:
    CapturedWarnings() {
        listenToLog([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Debug)
                lines_.append(line) += '\n';
        });
    }
    ~CapturedWarnings() { listenToLog(nullptr); }

    /// The lines since the last call.
    std::string take() { return std::exchange(lines_, {}); }

private:
    std::string lines_;
};

} // namespace brinkfall
