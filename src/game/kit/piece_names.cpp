/*
 * Looks up display names in fixed tables, by enum value or family number.
 */
#include "game/kit/piece_names.h"

#include <array>

namespace brinkfall {

std::string_view boosterName(BoosterKind kind) {
    // Must keep the order of BoosterKind; with a name left out it would still compile, with an
    // empty one at the end.
    static constexpr std::array<std::string_view, boosterKindCount + 1> names{
        "Surge Counter", "Walls", "Cascade", "Rare Charm", "Bouncer", "Bulldozer", "Bulldozer + Walls", "Unlock All"};
    return names.at(size_t(kind));
}

std::string_view charmSetName(int familyId) {
    static constexpr std::array<std::string_view, charmFamilyCount> names{
        "Cat Charms",     "Car Charms",     "Perfume Charms", "Hat Charms",    "Rabbit Charms",
        "Fish Charms",    "Sweet Charms",   "Parrot Charms",  "Sphinx Charms", "Unicorn Charms",
        "Mystery Charms", "Bouncer Charms", "Teapot Charms",  "Teddy Charms"};
    // Families count from 1, so 2 gives "Car Charms"; 0 wraps to a huge index and at() throws.
    return names.at(size_t(familyId - 1));
}

} // namespace brinkfall
