#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brinkfall {

/// The player's two currencies.
struct Bank {
    int SIMULATION_START_COUNTERS = 50; ///< The Counters of a new game.
    int _TIPS_SECOND_CURRENCY = 5;      ///< The Tips of a new game.
    int counterBank = 50;
    int tipsBank = 5;
};
inline Bank _Bank;

/// Adds to a balance or a total, stopping at the ends of an int's range.
constexpr void addSaturating(int& total, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    total = int(std::clamp<std::int64_t>(total + amount, Limits::min(), Limits::max()));
}

} // namespace brinkfall
