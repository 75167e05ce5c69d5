/*
 * Checks findContacts against a slow search that shares no code with it. Each trial draws a random
 * pose, uses the search to bring the disc to a known gap, and then compares the patch with that
 * gap and with both surfaces. The two nearestIn overloads let the same templates serve discs and
 * boxes. The seeds are fixed, so a trial number in a failure leads back to the same pose.
 */
#include "engine/core/random.h"
#include "engine/physics/disc_contacts.h"

#include <gtest/gtest.h>

namespace brinkfall {
namespace {

// The distance within which contacts are asked for, and also how far a reported point may lie off
// its surface.
constexpr float reach = 0.02f;
constexpr float tolerance = 0.003f;

Disc makeDisc(Vec3 centre, Quat rotation, float radius, float thickness) {
    // A disc's axis is its local z, so without rotation it faces along z.
    return {centre, rotation * Vec3(0, 0, 1), rotation * Vec3(1, 0, 0), radius, thickness / 2};
}

Vec3 nearestIn(const Disc& disc, Vec3 point) {
    const Vec3 offset = point - disc.centre;
    const float along = glm::dot(offset, disc.axis);
    const Vec3 across = offset - disc.axis * along;
    // The distances along and across the axis can be limited separately. With a radius of 0.165, a
    // point 0.33 off the axis is scaled by 0.5 and one inside by 1. The tiny lower bound avoids
    // dividing by zero for a point on the axis.
    return disc.centre + disc.axis * glm::clamp(along, -disc.halfThickness, disc.halfThickness) +
           across * std::min(1.f, disc.radius / std::max(glm::length(across), 1e-9f));
}

Vec3 nearestIn(const OrientedBox& box, Vec3 point) {
    // A vector times a matrix uses the transpose, which for a rotation is the inverse. The offset
    // is thus clamped in the box's own frame and then turned back.
    return box.centre + box.axes * glm::clamp((point - box.centre) * box.axes, -box.halfSize, box.halfSize);
}

/// Goes back and forth between two convex solids, which closes in on their nearest points.
template <class Solid>
std::pair<Vec3, Vec3> nearestPoints(const Solid& solid, const Disc& disc) {
    // Any point of the disc will do as a start, because for convex solids the distance between the
    // two points cannot grow from one pass to the next.
    Vec3 onDisc = disc.centre;
    for (int i = 0; i < 600; ++i)
        onDisc = nearestIn(disc, nearestIn(solid, onDisc));
    return {nearestIn(solid, onDisc), onDisc};
}

/// Moves the disc straight toward the solid until they are `gap` apart.
template <class Solid>
Vec3 closeIn(const Solid& solid, Disc& disc, float gap) {
    const auto [onSolid, onDisc] = nearestPoints(solid, disc);
    // The first part of the shift makes the two touch and the second backs off: from 0.3 apart to
    // a gap of 0.002, the disc moves 0.298. They must be apart beforehand, as normalize has no
    // direction for two equal points.
    disc.centre += onSolid - onDisc + glm::normalize(onDisc - onSolid) * gap;
    return onSolid;
}

template <class Solid>
void expectPatchAt(float gap, const ContactPatch& patch, const Solid& solid, const Disc& disc) {
    // An ASSERT leaves only this function, so the caller goes on to its next trial.
    ASSERT_GT(patch.count, 0);
    ASSERT_LE(patch.count, ContactPatch::mostKept);
    EXPECT_NEAR(patch.smallestGap(), gap, tolerance * 2);
    for (int i = 0; i < patch.count; ++i) {
        const Vec3 onSolid = patch.points[i].position;
        // Positions lie on the solid, and the normal points from it toward the disc, so going
        // along it by the gap must end on the disc.
        const Vec3 onDisc = onSolid + patch.normal * patch.points[i].gap;
        EXPECT_LT(glm::distance(onSolid, nearestIn(solid, onSolid)), reach);
        EXPECT_LT(glm::distance(onDisc, nearestIn(disc, onDisc)), reach);
    }
}

/// Every other one lies nearly flat, as in a pile.
Quat randomTilt(Random& random, int trial) {
    return trial % 2 ? random.rotation() : fromEuler({random.range(-8.f, 8.f), random.range(-8.f, 8.f), 0});
}

TEST(DiscContacts, DiscsOfAnySizeMeetWhereASearchFindsThem) {
    Random random(1);
    const Vec2 sizes[] = {{0.165f, 0.05f}, {0.215f, 0.065f}, {0.36f, 0.11f}, {0.03f, 0.2f}};
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const Vec2 sizeA = random.pick(sizes);
        const Vec2 sizeB = random.pick(sizes);
        const Disc a = makeDisc(Vec3(0), randomTilt(random, trial), sizeA.x, sizeA.y);
        // At 0.8 the discs start apart whatever their tilt: the largest reaches about 0.364 from
        // its centre, and twice that is 0.728.
        Disc b = makeDisc(random.rotation() * Vec3(0.8f, 0, 0), randomTilt(random, trial), sizeB.x, sizeB.y);
        Vec3 lastAxis(0);
        closeIn(a, b, reach * 2);
        EXPECT_EQ(findContacts(a, b, reach, lastAxis).count, 0);
        closeIn(a, b, 0.002f);
        expectPatchAt(0.002f, findContacts(a, b, reach, lastAxis), a, b);
    }
}

TEST(DiscContacts, ADiscMeetsABoxWhereASearchFindsIt) {
    Random random(2);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const Quat turn = random.rotation();
        const OrientedBox box{{1, 2, 3}, glm::mat3_cast(turn), {0.8f, 0.5f, 0.3f}};
        // The tilt is relative to the box, so even trials lay the disc nearly parallel to one pair
        // of its faces. The box's corners are 0.99 from its centre and the disc reaches 0.167, so
        // 1.3 keeps them apart.
        Disc disc = makeDisc(box.centre + random.rotation() * Vec3(1.3f, 0, 0), turn * randomTilt(random, trial),
                             0.165f, 0.05f);
        // Absolute values in the box's own frame fold its eight corners into one, which halfSize
        // can be compared with.
        const Vec3 onBox = glm::abs((closeIn(box, disc, 0.002f) - box.centre) * box.axes);
        const ContactPatch patch = findContacts(box, disc, reach);
        // Near a corner only an upper limit on the gap is checked. Elsewhere the whole patch is.
        if (const bool atCorner = glm::distance(onBox, box.halfSize) < 0.01f; atCorner)
            EXPECT_LT(patch.smallestGap(), 0.002f + tolerance * 2);
        else
            expectPatchAt(0.002f, patch, box, disc);
    }
}

TEST(DiscContacts, ASmallDiscOnALargeOneIsHeldAllRound) {
    const Disc large = makeDisc(Vec3(0), noRotation, 0.36f, 0.1f);
    for (const float offset : {0.f, 0.1f, 0.22f, 0.3f}) {
        // The faces just touch: the large disc's top and the small one's underside are both at
        // 0.05. At offset 0.3 the large disc's rim is only 0.06 past the small one's centre, still
        // more than the 0.02 asked for below.
        const Disc small = makeDisc({offset, 0, 0.075f}, noRotation, 0.165f, 0.05f);
        Vec3 lastAxis(0);
        const ContactPatch patch = findContacts(large, small, reach, lastAxis);
        // Support is needed on all four sides of the small disc's centre, or it could tip over the
        // side without any.
        for (const Vec3 way : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0)}) {
            float furthest = 0;
            for (int i = 0; i < patch.count; ++i)
                furthest = std::max(furthest, glm::dot(patch.points[i].position - small.centre, way));
            EXPECT_GT(furthest, 0.02f) << "offset " << offset;
        }
    }
}

} // namespace
} // namespace brinkfall
