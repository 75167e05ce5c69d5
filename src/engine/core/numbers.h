#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace brinkfall {

/// The number that `text` spells, with a decimal point or comma, whatever the locale. Nothing when anything but spaces
/// stands around it, or when it is not finite or does not fit the type.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string digits(text.substr(first, text.find_last_not_of(' ') - first + 1));
    std::replace(digits.begin(), digits.end(), ',', '.');

    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace brinkfall
