#pragma once

#include <string_view>

namespace brinkfall {

/// The tags of jobs that one feature starts and another pauses or kills.
namespace tags {

inline constexpr std::string_view wallsCountdown = "WallUpTimeBoost";
inline constexpr std::string_view bouncerCountdown = "BouncerTimeBoost";

} // namespace tags

} // namespace brinkfall
