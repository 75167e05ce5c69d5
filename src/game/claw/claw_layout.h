#pragma once

#include "engine/core/math.h"

// The measures of the claw machine, in world units. The glass faces +z, and the chute is in the front right corner.
namespace brinkfall::claw {

// The inside of the case.
inline constexpr Vec3 caseMin{-2.6f, 7.15f, -2.7f};
inline constexpr Vec3 caseMax{2.6f, 14.3f, 2.1f};
inline constexpr float floorY = caseMin.y;
inline constexpr float gantryY = 12.4f;

inline constexpr float chuteLeft = 1;
inline constexpr float chuteBack = 0.5f;
inline constexpr float chuteTop = floorY + 1.25f;

inline constexpr int pieceCount = 40;
inline constexpr float pieceRadius = 0.46f;
inline constexpr float pieceThickness = 0.18f;

// The claw's place is that of its grip, the point between its fingers.
inline constexpr Vec3 garraGOSpawn{1.8f, 10.2f, 1.3f}; ///< Its home.
inline constexpr float limiteI = -1.95f;               ///< The x to which it can go left...
inline constexpr float limiteAr = -2.05f;              ///< ...and the z to which it can go back.
inline constexpr float limiteD = garraGOSpawn.x;       ///< The x...
inline constexpr float limiteAb = garraGOSpawn.z;      ///< ...and the z at which it lets go.
inline constexpr float limiteI2 = chuteLeft - 0.25f;   ///< The left edge of the corner zone...
inline constexpr float limiteArr2 = chuteBack - 0.25f; ///< ...and its back edge.

/// What the claw takes over the whole of either travel.
inline constexpr float travelSeconds = 3;

/// How far the grip can swing out. A piece that is let go at that distance still clears the chute's walls.
inline constexpr float widestSwing = 0.25f;
static_assert(limiteD - widestSwing - pieceRadius > chuteLeft && limiteAb - widestSwing - pieceRadius > chuteBack);

/// Over the chute or its walls, where the claw cannot go down to the pieces.
constexpr bool isInCorner(Vec3 point) {
    return point.x > limiteI2 && point.z > limiteArr2;
}

} // namespace brinkfall::claw
