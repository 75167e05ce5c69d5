#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

/// What a promotion link offers.
struct PromoLink {
    std::string _DLofferid;
    std::string _DLfbid;
    int _DLcoins = 0;
    int _DLtips = 0;
    int _DLcharmID = -1;
    int _DLcharmcant = 0; ///< How many of those charms.
    int _DLplayerLevel = 0;
    bool _DLb_PuedeContinuar = true; ///< The offer was not used before.
};

/// Reads a text such as "?Counter:5|Tip:2+OfferId:abc", which holds two offers. A malformed item is skipped.
std::vector<PromoLink> parsePromoLinks(std::string_view link);

} // namespace brinkfall
