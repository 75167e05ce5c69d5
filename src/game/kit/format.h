#pragma once

#include <string>

namespace brinkfall {

/// 1600 reads "1,600".
std::string withThousands(long long number);
/// 65 reads "1:05". A negative time reads "0:00".
std::string minutesAndSeconds(int seconds);

} // namespace brinkfall
