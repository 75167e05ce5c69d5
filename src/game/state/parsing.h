#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

/// The pieces between the separators, empty ones too. An empty text has none.
std::vector<std::string_view> split(std::string_view text, char separator);

/// "1,2,3"
std::string commaList(std::span<const int> values);
/// "1,2,3,"
std::string trailingCommaList(std::span<const int> values);

} // namespace brinkfall
