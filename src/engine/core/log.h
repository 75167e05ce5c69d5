#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace brinkfall {

enum class LogLevel { Debug, Warning, Error };

/// Debug lines are dropped until this switches them on.
void enableDebugLog(bool enabled);
bool debugLogEnabled();

/// Also hands every line that is written to `listener`; an empty one ends that.
void listenToLog(std::function<void(LogLevel, std::string_view)> listener);

/// Writes one line to standard error. Any thread may call it.
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (debugLogEnabled())
        writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace brinkfall
