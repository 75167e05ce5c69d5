/*
 * Sends lines to standard error through one shared spdlog logger and then to an optional listener.
 * logMutex guards both, while the debug switch is atomic and is read without the lock.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace brinkfall {
namespace {

std::atomic<bool> debugEnabled = false;
std::mutex logMutex;
std::function<void(LogLevel, std::string_view)> logListener;

spdlog::logger makeLogger() {
    spdlog::logger logger("brinkfall", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%^%l%$: %v");
    // At spdlog's default level, debug lines would be dropped.
    logger.set_level(spdlog::level::debug);
    return logger;
}

} // namespace

void enableDebugLog(bool enabled) {
    debugEnabled = enabled;
}

bool debugLogEnabled() {
    return debugEnabled;
}

void listenToLog(std::function<void(LogLevel, std::string_view)> listener) {
    const std::scoped_lock lock(logMutex);
    logListener = std::move(listener);
}

void writeLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    static spdlog::logger logger = makeLogger();
    switch (level) {
    case LogLevel::Debug: logger.debug(line); break;
    case LogLevel::Warning: logger.warn(line); break;
    case LogLevel::Error: logger.error(line); break;
    }
    // Runs under logMutex, so a listener must not write to the log or replace itself.
    if (logListener)
        logListener(level, line);
}

} // namespace brinkfall
