/*
 * Trims and queries contact patches, and finds the nearest point between two segments. Both disc
 * searches fill a patch and ask smallestGap whether the deepest point is already in it. They call
 * thinOut last, which drops points out of reach and merges crowded ones.
 */
#include "engine/physics/disc_contacts.h"

#include <algorithm>
#include <limits>

namespace brinkfall {
namespace {

constexpr float huge = std::numeric_limits<float>::max();

float squaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

} // namespace

float ContactPatch::smallestGap() const {
    float smallest = huge;
    for (int i = 0; i < count; ++i)
        smallest = std::min(smallest, points[i].gap);
    return smallest;
}

int ContactPatch::nearestTo(Vec3 position) const {
    // Also returned for an empty patch, so look at count before using it as an index.
    int nearest = 0;
    for (int i = 1; i < count; ++i)
        if (squaredDistance(points[i].position, position) < squaredDistance(points[nearest].position, position))
            nearest = i;
    return nearest;
}

void ContactPatch::thinOut(float reach, float size) {
    const auto drop = [this](int i) { points[i] = points[--count]; };
    // Runs backwards because drop moves the last point into the freed slot. That point has already
    // passed the test, so none is skipped.
    for (int i = count - 1; i >= 0; --i)
        if (points[i].gap > reach)
            drop(i);

    const float sameSpot = 0.06f * size;
    const float sameDepth = 0.001f * size;
    while (count > 1) {
        int later = 0;
        int earlier = 0;
        float closest = huge;
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < i; ++j)
                if (const float squared = squaredDistance(points[i].position, points[j].position); squared < closest) {
                    closest = squared;
                    later = i;
                    earlier = j;
                }
        // With radius 0.5, points less than 0.03 apart merge even when only two are left. Wider
        // pairs merge only while more than four remain.
        if (count <= mostKept && closest > sameSpot * sameSpot)
            break;
        // Of two equally deep points the earlier stays, so that a resting disc keeps the same ones.
        drop(points[later].gap < points[earlier].gap - sameDepth ? earlier : later);
    }
}

Vec3 nearestPoint(const Segment& segment, const Segment& other) {
    const auto within = [](const Segment& s, float along) { return std::clamp(along, -s.halfLength, s.halfLength); };
    const Vec3 offset = other.middle - segment.middle;
    // Both directions must be unit vectors for this to be a cosine and for the products below to
    // be lengths.
    const float cosine = glm::dot(segment.direction, other.direction);
    const float alongSegment = glm::dot(offset, segment.direction);
    const float alongOther = glm::dot(offset, other.direction);
    // Start where the two endless lines pass closest, then go over to the other segment and back.
    const float start = within(segment, (alongSegment - cosine * alongOther) / std::max(1 - cosine * cosine, 1e-4f));
    const float onOther = within(other, start * cosine - alongOther);
    return segment.middle + segment.direction * within(segment, alongSegment + onOther * cosine);
}

} // namespace brinkfall
