/*
 * Checks generated solids by adding up their volume from the triangles, and Euler angles by
 * turning them back into a rotation. Both compare with results known from geometry, so the way the
 * vertices are laid out may change freely.
 */
#include "engine/core/random.h"
#include "engine/scene/shapes.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

// A hole or a triangle that faces inward gives a wrong volume.
TEST(Shapes, SolidsAreClosedAndFaceOutward) {
    // An L made of a 2 by 1 and a 1 by 1 piece has an area of 3, so a depth of 2 gives a volume of
    // 6.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::tuple<const char*, Mesh, float> solids[] = {
        {"box", box({1, 2, 3}), 6},
        {"mirrored box", box({1, 2, 3}).scale({-1, 1, 1}), 6},
        {"rounded box", roundedBox({1, 2, 3}, 0.05f), 6},
        {"cylinder", cylinder(1, 2, 64), 2 * pi},
        {"sphere", sphere(1, 64), 4 * pi / 3},
        {"torus", torus(2, 1, 64, 64), pi * pi},
        {"concave extrusion", extrusion(ell, 2, 0.02f), 6},
    };
    for (const auto& [name, mesh, expectedVolume] : solids) {
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The init-capture gives the lambda a reference of its own to a structured binding.
            const auto corner = [&, &mesh = mesh](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
            const Vec3 area =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Adds the signed volume of the tetrahedron from a fixed point to the triangle.
            // Shifting that point by 3 cancels out over a closed surface but shows up when a
            // triangle is missing.
            volume += glm::dot(corner(0).position + 3.f, area) / 6;
            ASSERT_GT(glm::dot(area, corner(0).normal), 0) << name;
        }
        EXPECT_NEAR(volume, expectedVolume, 0.01f * expectedVolume) << name;
    }
}

TEST(EulerAngles, ReadBackAsTheSameRotationAlsoNearAQuarterTurn) {
    Random random;
    for (int i = 0; i < 2000; ++i) {
        // Near a quarter turn about x the other two angles turn about almost the same axis, so
        // many sets of angles give nearly the same rotation.
        const Vec3 nearlyFlat{90 + random.range(-0.2f, 0.2f), random.range(0.f, 360.f), random.range(0.f, 360.f)};
        const Quat rotation = i % 2 ? random.rotation() : fromEuler(nearlyFlat);
        // The rotations are compared, not the angles. A quaternion and its negative are the same
        // rotation, hence the absolute value.
        ASSERT_GT(std::abs(glm::dot(fromEuler(toEuler(rotation)), rotation)), 0.99999f);
    }
}

} // namespace
} // namespace brinkfall
