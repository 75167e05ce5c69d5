#pragma once

#include "engine/core/math.h"

#include <vector>

/// The measures of the plinko board, which stands upright around x = 0 with its floor at y = 0.
namespace brinkfall::plinko {

inline constexpr float halfWidth = 1.75f;
inline constexpr float height = 5.9f;
inline constexpr float slotDepth = 0.07f;
inline constexpr float tokenRadius = 0.165f;
inline constexpr float tokenThickness = 0.05f;

inline constexpr float spawnY = 5.65f;
inline constexpr float limiteI = 1.5f;     ///< The largest x of a drop...
inline constexpr float limiteD = -limiteI; ///< ...and the smallest.

// With nine rows, three tokens that are well spread light enough pins in most games, and three in one place seldom do.
inline constexpr float pinRadius = 0.04f;
inline constexpr int pinRows = 9;
inline constexpr float pinSpacing = 0.5f;
inline constexpr float rowSpacing = 0.47f;
inline constexpr float topRowY = 5.15f;

/// In every second row a wedge on each wall takes the place of the outermost pin, behind which a token would lodge.
inline constexpr float wedgeReach = 0.25f;

inline constexpr int bucketCount = 4;
inline constexpr float bucketWidth = 2 * halfWidth / bucketCount;
inline constexpr float dividerTop = 0.85f;
inline constexpr float bucketTop = 0.3f; ///< A token below this has landed.

constexpr float rowY(int row) {
    return topRowY - rowSpacing * float(row);
}

constexpr float bucketLeft(int bucket) {
    return -halfWidth + bucketWidth * float(bucket);
}

inline std::vector<Vec3> pinPositions() {
    std::vector<Vec3> pins;
    for (int row = 0; row < pinRows; ++row)
        for (int column = 0, count = row % 2 ? 5 : 6; column < count; ++column)
            pins.emplace_back((float(column) - float(count - 1) / 2) * pinSpacing, rowY(row), 0);
    return pins;
}

/// Where the middle of each wedge's base meets its wall.
inline std::vector<Vec3> wedgePositions() {
    std::vector<Vec3> wedges;
    for (int row = 1; row < pinRows; row += 2)
        for (const float x : {-halfWidth, halfWidth})
            wedges.emplace_back(x, rowY(row), 0);
    return wedges;
}

} // namespace brinkfall::plinko
