#pragma once

#include <string>

namespace brinkfall {

/// The text of the debug overlay: the version, the table's counts and tunables, and the lifetime totals.
std::string debugStatistics();

} // namespace brinkfall
