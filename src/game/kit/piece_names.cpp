#include "game/kit/piece_names.h"

#include <array>

namespace brinkfall {

std::string_view boosterName(BoosterKind kind) {
    static constexpr std::array<std::string_view, boosterKindCount + 1> names{
        "Surge Counter", "Walls", "Cascade", "Rare Charm", "Bouncer", "Bulldozer", "Bulldozer + Walls", "Unlock All"};
    return names.at(size_t(kind));
}

} // namespace brinkfall
