/*
 * Cuts text into views of the caller's buffer, which must outlive them, and writes integers as
 * comma lists.
 */
#include "game/state/parsing.h"

#include <fmt/format.h>

namespace brinkfall {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty())
        return pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest after the last separator, even when empty: "1,2," gives "1", "2" and "".
    pieces.push_back(text);
    return pieces;
}

std::string commaList(std::span<const int> values) {
    return fmt::to_string(fmt::join(values, ","));
}

std::string trailingCommaList(std::span<const int> values) {
    return values.empty() ? "" : commaList(values) + ',';
}

} // namespace brinkfall
