// The stored collection of charms: "2,1-0-3-1;0,0-0-0-0".
#include "harness.h"

#include "game/charms/charm_bank.h"

#include <vector>

// Reads arbitrary text into twelve families and checks that no rank or count is negative, even
// when the reader rejects the text. Whatever the families then hold is written, read into fresh
// ones and written again: the second reading must succeed and both texts must match.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    std::vector<CharmLevel> families(12);
    const bool sound = readCharmBank(fuzz::asText(data, size), families);
    for (const CharmLevel& family : families) {
        fuzz::require(family.level >= 0, "a rank read is not negative");
        for (const int count : family.color)
            fuzz::require(count >= 0, "a count read is not negative");
    }
    const std::string written = writeCharmBank(families);
    std::vector<CharmLevel> again(families.size());
    fuzz::require(readCharmBank(written, again), "a written collection reads");
    fuzz::require(writeCharmBank(again) == written, "a collection reads back as it is written");
    (void)sound;
    return 0;
}
