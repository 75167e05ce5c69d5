/*
 * Converts both ways between milliseconds since 1970 and calendar dates, with the system's time or
 * a manually advanced count as the source.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace brinkfall {

LocalTime Clock::localTime() const {
    // The offset goes in before the UTC conversion, so the fields gmtime_r returns are already
    // local ones.
    const std::time_t seconds = nowMs() / 1000 + utcOffsetSeconds();
    std::tm time{};
    gmtime_r(&seconds, &time);
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    localtime_r(&now, &time);
    return static_cast<int>(time.tm_gmtoff);
}

std::int64_t ManualClock::nowMs() const {
    return startMs_ + std::llround(elapsedSeconds_ * 1000);
}

std::optional<std::int64_t> parseDateTime(std::string_view text) {
    const std::string terminated(text);
    std::tm time{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!end || *end != '\0')
        return std::nullopt;
    // Kept because timegm normalises its argument in place: 2026-02-30 comes back as 2 March, and
    // 2 differs from 30, so the text is refused.
    const int day = time.tm_mday;
    const std::int64_t seconds = timegm(&time);
    // timegm turns 30 February into a day of March.
    if (time.tm_mday != day)
        return std::nullopt;
    return seconds * 1000;
}

} // namespace brinkfall
