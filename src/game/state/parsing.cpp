#include "game/state/parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brinkfall {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

} // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty())
        return pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    std::string withPoint(text);
    std::ranges::replace(withPoint, ',', '.');
    const auto number = parseWhole<float>(withPoint);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string commaList(std::span<const int> values) {
    return fmt::to_string(fmt::join(values, ","));
}

std::string trailingCommaList(std::span<const int> values) {
    return values.empty() ? "" : commaList(values) + ',';
}

} // namespace brinkfall
