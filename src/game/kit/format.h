#pragma once

#include <string>
#include <string_view>

namespace brinkfall {

/// 1600 reads "1,600". Every amount that the board shows goes through this.
std::string withThousands(long long number);
/// The word that goes with a count: one Charm, two Charms.
std::string_view nounFor(long long count, std::string_view one, std::string_view many);
/// 2 and "Silver Counter" read "2 Silver Counters", 10000 Counters "10,000 Counters".
std::string counted(long long count, std::string_view one, std::string_view many);
/// 65 reads "1:05". A negative time reads "0:00".
std::string minutesAndSeconds(int seconds);

} // namespace brinkfall
