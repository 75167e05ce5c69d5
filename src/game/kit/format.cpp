/*
 * Turns numbers into display text, with counted() joining a grouped number to its noun.
 */
#include "game/kit/format.h"

#include <fmt/core.h>

#include <algorithm>

namespace brinkfall {

std::string withThousands(long long number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insert doesn't shift the places still to come: 1234567 takes
    // commas at 4, then 1. Stopping at firstDigit keeps -100 from reading "-,100".
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(size_t(at), 1, ',');
    return text;
}

std::string_view nounFor(long long count, std::string_view one, std::string_view many) {
    return count == 1 ? one : many;
}

std::string counted(long long count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", withThousands(count), nounFor(count, one, many));
}

std::string minutesAndSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

} // namespace brinkfall
