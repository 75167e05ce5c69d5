#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brinkfall {

/// The ids of all that is sold for money.
namespace products {

template <size_t count>
using Ids = std::array<std::string_view, count>;

inline constexpr std::string_view noAds = "bf_no_ads";

// The shop's, in the order of its rows.
inline constexpr Ids<4> deals{"bf_pack2_001", "bf_pack2_002", "bf_pack2_003", noAds};
inline constexpr Ids<6> counters{"bf_counters_001", "bf_counters_002", "bf_counters_003",
                                 "bf_counters_004", "bf_counters_005", "bf_counters_006"};
inline constexpr Ids<6> tips{"bf_tips_001", "bf_tips_002", "bf_tips_003", "bf_tips_004", "bf_tips_005", "bf_tips_006"};
inline constexpr Ids<4> boosterPacks{"bf_boosters_001", "bf_boosters_002", "bf_boosters_003", "bf_boosters_004"};

/// The currency store's, in the order of its rows. The numbers in them are not their amounts.
inline constexpr Ids<8> currency{"bf_counters_25", "bf_counters_100", "bf_counters_250", "bf_tips_5",
                                 "bf_tips_15",     "bf_tips_40",      "bf_pack_001",     noAds};

/// The two sales, then the two welcome offers.
inline constexpr Ids<4> offers{"bf_offer_001", "bf_offer_002", "bf_welcome_001", "bf_welcome_002"};

/// Where a product stands in one of these lists.
std::optional<size_t> rowOf(std::span<const std::string_view> ids, std::string_view id);

/// The store's price. Until its catalogue arrives that is `placeholder`; for a product that it lacks, empty.
std::string shownPrice(std::string_view id, std::string placeholder = {});

} // namespace products
} // namespace brinkfall
