#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinkfall {

/// The wall clock, in milliseconds since 1970.
std::int64_t nowMillis();
/// Stores the present moment for storedInstant to read.
void storeNow(std::string_view key);

/// The local date as "d29m2". It has no year.
std::string todayMarker();
void markToday(std::string_view key);
bool isMarkedToday(std::string_view key);

} // namespace brinkfall
