#pragma once

#include <string>
#include <string_view>

namespace brinkfall {

/// Turns a UTF-8 table of comma-separated values into a JSON array with one object per row, whose members are named
/// by the first row. A column of nothing but whole numbers gives numbers; any other gives texts, so that an answer
/// such as 1912 stays a text. Throws std::runtime_error, naming the row, when the table is malformed.
std::string csvToJson(std::string_view csv);

} // namespace brinkfall
