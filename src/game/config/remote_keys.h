#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brinkfall {

/// The least and the most that a number may be, or that a text may measure.
struct Limits {
    double min = std::numeric_limits<float>::lowest();
    double max = std::numeric_limits<float>::max();
    /// The key is the low end of a range whose high end is the next key.
    bool atMostNextKey = false;
};

/// A price in Tips that is kept as a float but set from a whole number.
struct WholePrice {
    float* price;
};

/// A value that remote configuration may change.
struct RemoteKey {
    using Target = std::variant<std::monostate, int*, float*, WholePrice, std::string*>;

    std::string_view name;
    Target target;
    Limits limits;
    /// A second place that takes the same value.
    Target copy;
};

/// Switches the banner on. It is no tunable, and not among the keys below.
inline constexpr std::string_view bannerKey = "_BANNER_ACTIVE";

/// Every key, in the order in which values are applied: of two keys with one target, the later wins.
std::vector<RemoteKey> remoteKeys();

} // namespace brinkfall
