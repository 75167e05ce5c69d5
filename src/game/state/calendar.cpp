/*
 * Reads the platform clock and keeps moments and day markers in the preferences as text, so that a
 * key can later be compared with today.
 */
#include "game/state/calendar.h"

#include "engine/core/numbers.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/platform.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

/// "d29m2"
bool isDayMarker(std::string_view text) {
    // In "d29m2" the m is at index 3, so the day is the two characters from index 1 and the month
    // is the rest.
    const size_t month = text.find('m');
    if (!text.starts_with('d') || month == text.npos)
        return false;
    const auto day = parseNumber<int>(text.substr(1, month - 1));
    const auto number = parseNumber<int>(text.substr(month + 1));
    return day && *day >= 1 && *day <= 31 && number && *number >= 1 && *number <= 12;
}

} // namespace

std::int64_t nowMillis() {
    return platform().clock.nowMs();
}

void storeNow(std::string_view key) {
    prefs().setString(key, std::to_string(nowMillis()));
}

std::string todayMarker() {
    const LocalTime today = platform().clock.localTime();
    return fmt::format("d{}m{}", today.day, today.month);
}

void markToday(std::string_view key) {
    prefs().setString(key, todayMarker());
}

bool isMarkedToday(std::string_view key) {
    const std::string marker = prefs().getString(key);
    // A missing marker is an ordinary no. A malformed one is reported and then fails the
    // comparison too.
    if (!marker.empty() && !isDayMarker(marker))
        warnOfBadValue(key, marker);
    return marker == todayMarker();
}

} // namespace brinkfall
