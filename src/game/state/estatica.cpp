/*
 * Holds arithmetic that features share: time stamps, rounding and running sums of weights, none of
 * which touches the global state's fields.
 */
#include "game/state/estatica.h"

#include "game/state/weighted_rows.h"
#include "platform/clock.h"

#include <chrono>

#include <numeric>
#include <stdexcept>

namespace brinkfall {

std::int64_t GlobalState::GetJavascriptTimeStamp(const LocalTime& local, int utcOffsetSeconds) {
    using namespace std::chrono;
    const sys_days date = year(local.year) / local.month / local.day;
    const seconds sinceMidnight = hours(local.hour) + minutes(local.minute) + seconds(local.second);
    return duration_cast<milliseconds>(date.time_since_epoch() + sinceMidnight - seconds(utcOffsetSeconds)).count();
}

int GlobalState::Round(int value, int step) {
    if (step < 1 || step % 5 != 0)
        throw std::out_of_range("Must round to a positive multiple of 10");
    // With step 5, 12 becomes 14 and rounds to 10, while 13 becomes 15 and stays there. Saturation
    // keeps a value near the top of int from overflowing.
    int halfUp = value;
    addSaturating(halfUp, step / 2);
    return halfUp / step * step;
}

// For weights 31, 31, 7, 31 and index 2 the sum is 69. The index must lie inside the span.
float GlobalState::GetSumArray(std::span<const float> weights, int index) {
    return std::accumulate(weights.begin(), weights.begin() + index + 1, 0.f);
}

} // namespace brinkfall
