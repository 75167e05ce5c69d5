#include "game/state/calendar.h"

#include "game/state/services.h"
#include "platform/platform.h"

#include <fmt/core.h>

namespace brinkfall {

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
    return prefs().getString(key) == todayMarker();
}

} // namespace brinkfall
