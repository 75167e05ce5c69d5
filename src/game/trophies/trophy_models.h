#pragma once

#include "engine/scene/mesh.h"

#include <array>

namespace brinkfall {

/// The levels beyond this one share its model.
inline constexpr int grandestTrophyLevel = 10;

/// How a trophy looks at one level. It stands on the origin, and its meshes carry their own colours.
struct TrophyModel {
    SharedMesh plinth;
    SharedMesh cup;
    Vec3 numberAt;
    Vec3 medalAt;
};
using TrophyModels = std::array<TrophyModel, grandestTrophyLevel>;

/// From a plain bronze cup to a winged and crowned one of gold; each level adds something to the last.
TrophyModels buildTrophyModels();

} // namespace brinkfall
