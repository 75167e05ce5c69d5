/*
 * Lists the titles and prices that the sandbox store offers. SandboxStore::fetchProducts looks up
 * each wanted id here and copies the texts into its own products. A wanted id with no entry is
 * left out of the catalogue, so a new product needs a line here before it can be fetched.
 */
#pragma once

#include <string_view>

namespace brinkfall {

// The views point at string literals, so they stay valid for the whole run.
struct SandboxListing {
    // Compared exactly, and the first match wins, so ids have to be unique.
    std::string_view id;
    std::string_view title;
    // Display text with its currency sign, passed on unchanged as the localized price. Nothing is
    // calculated from it.
    std::string_view price;
};

/// What a real store is told in its publisher's console.
inline constexpr SandboxListing sandboxListings[] = {
    {"bf_pack2_001", "Pier Starter", "$2.99"},
    {"bf_pack2_002", "Arcade Ace", "$9.99"},
    {"bf_pack2_003", "Grand Jackpot", "$19.99"},
    {"bf_no_ads", "No Ads", "$2.99"},
    {"bf_counters_001", "Handful of Counters", "$1.99"},
    {"bf_counters_002", "Stack of Counters", "$4.99"},
    {"bf_counters_003", "Pile of Counters", "$9.99"},
    {"bf_counters_004", "Bucket of Counters", "$19.99"},
    {"bf_counters_005", "Sack of Counters", "$39.99"},
    {"bf_counters_006", "Chest of Counters", "$54.99"},
    {"bf_tips_001", "Pinch of Tips", "$2.99"},
    {"bf_tips_002", "Handful of Tips", "$4.99"},
    {"bf_tips_003", "Pile of Tips", "$9.99"},
    {"bf_tips_004", "Bucket of Tips", "$19.99"},
    {"bf_tips_005", "Sack of Tips", "$48.99"},
    {"bf_tips_006", "Chest of Tips", "$99.99"},
    {"bf_boosters_001", "Small Booster Pack", "$1.99"},
    {"bf_boosters_002", "Medium Booster Pack", "$9.99"},
    {"bf_boosters_003", "Large Booster Pack", "$14.99"},
    {"bf_boosters_004", "Giant Booster Pack", "$19.99"},
    {"bf_counters_25", "Small Counter Top-up", "$1.99"},
    {"bf_counters_100", "Medium Counter Top-up", "$5.99"},
    {"bf_counters_250", "Large Counter Top-up", "$8.99"},
    {"bf_tips_5", "Small Tip Top-up", "$2.99"},
    {"bf_tips_15", "Medium Tip Top-up", "$6.99"},
    {"bf_tips_40", "Large Tip Top-up", "$9.99"},
    {"bf_pack_001", "Mixed Bag", "$3.99"},
    {"bf_offer_001", "Seaside Treat", "$0.99"},
    {"bf_offer_002", "Castle Keep", "$0.99"},
    {"bf_welcome_001", "Welcome Gift", "$1.99"},
    {"bf_welcome_002", "Treasure Ship", "$3.99"},
};

} // namespace brinkfall
