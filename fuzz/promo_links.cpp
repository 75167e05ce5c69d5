// The promotion links that come from outside the game: "?Counter:5|Tip:2+OfferId:abc".
#include "harness.h"

#include "game/startup/promo_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    const auto offers = parsePromoLinks(fuzz::asText(data, size));
    fuzz::require(size > 0 || offers.empty(), "an empty link offers nothing");
    return 0;
}
