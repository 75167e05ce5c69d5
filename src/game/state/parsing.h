#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

/// The pieces between the separators, empty ones too. An empty text has none.
std::vector<std::string_view> split(std::string_view text, char separator);

// The whole text must be the number, and the number must fit.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
/// A finite number with a decimal point or comma.
std::optional<float> parseFloat(std::string_view text);

/// "1,2,3"
std::string commaList(std::span<const int> values);
/// "1,2,3,"
std::string trailingCommaList(std::span<const int> values);

} // namespace brinkfall
