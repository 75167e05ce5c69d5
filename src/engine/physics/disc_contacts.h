#pragma once

#include "engine/core/math.h"

#include <array>

// Where a disc touches another disc or a box. Both searches have the same two stages.
//
// 1. The axis. Seen along any direction, two convex bodies cover two intervals, with a gap between them that is
//    negative when they overlap. The direction with the widest gap is the contact normal, and that gap is the distance.
// 2. The points. How the bodies lie against that normal tells what touches: a cap (one of a disc's two flat faces), a
//    line of its side, or one point of a rim (the circle where cap and side meet).

namespace brinkfall {

struct Disc {
    Vec3 centre;
    Vec3 axis;
    Vec3 spoke; ///< A direction across the axis that turns with the disc.
    float radius;
    float halfThickness;

    /// How far the disc reaches from its centre along a unit direction.
    float extent(Vec3 direction) const {
        return halfThickness * std::abs(glm::dot(direction, axis)) + radius * glm::length(glm::cross(direction, axis));
    }
    /// The normal of the cap that faces `direction`.
    Vec3 capNormal(Vec3 direction) const { return glm::dot(direction, axis) > 0 ? axis : -axis; }
    Vec3 capCentre(Vec3 direction) const { return centre + capNormal(direction) * halfThickness; }
    /// The unit direction across the axis that is nearest to `direction`.
    Vec3 outward(Vec3 direction) const {
        const Vec3 across = direction - axis * glm::dot(direction, axis);
        const float squared = glm::dot(across, across);
        return squared > 1e-10f ? across / std::sqrt(squared) : spoke;
    }
    /// The middle of the line on the disc's side that faces `direction`.
    Vec3 sideMiddle(Vec3 direction) const { return centre + outward(direction) * radius; }
    /// The point of the disc that lies furthest along `direction`.
    Vec3 tip(Vec3 direction) const { return capCentre(direction) + outward(direction) * radius; }
};

struct OrientedBox {
    Vec3 centre;
    glm::mat3 axes;
    Vec3 halfSize;
};

/// The points at which two bodies touch, or are about to.
struct ContactPatch {
    static constexpr int mostKept = 4;

    struct Point {
        Vec3 position; ///< On the first body. The second is `gap` further along the normal.
        float gap;
    };

    void add(Vec3 position, float gap) { points[count++] = {position, gap}; }
    /// Huge when there are no points.
    float smallestGap() const;
    int nearestTo(Vec3 position) const;
    /// Drops the points beyond `reach`, then merges close ones until few enough are left. `size` is the disc's radius.
    void thinOut(float reach, float size);

    Vec3 normal; ///< From the first body to the second.
    std::array<Point, 12> points;
    int count = 0;
};

/// No points when the two are further apart than `reach`. `lastAxis` carries the search over from step to step; start
/// it at zero.
ContactPatch findContacts(const Disc& a, const Disc& b, float reach, Vec3& lastAxis);
/// Exact at faces and edges. At a corner of the box the gap may come out a little too small, never too large.
ContactPatch findContacts(const OrientedBox& box, const Disc& disc, float reach);

struct Segment {
    Vec3 middle;
    Vec3 direction;
    float halfLength;
};

/// The point of `segment` that is nearest to `other`.
Vec3 nearestPoint(const Segment& segment, const Segment& other);

} // namespace brinkfall
