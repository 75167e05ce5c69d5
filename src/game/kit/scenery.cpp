/*
 * Adds glowing lights to 3D scenes and lays out the points they stand on. atDepth() turns a flat
 * outline into a path, pointsAlong() spaces points along it, and addBulbs() puts a light at each
 * point it is given. The lights of one Lamps share the square mesh made in its constructor.
 */
#include "game/kit/scenery.h"

#include "art/kit.h"
#include "engine/scene/shapes.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr float chaseSeconds = 1.1f;
constexpr float bulbsToAWave = 4;
constexpr Color dimBulb = rgb(0xC87830, 0.8f);
/// The picture's width over the radius of the bulb in it; the rest is its halo.
constexpr float bulbPictureScale = 6.6f;

} // namespace

Lamps::Lamps() : square_(share(quad({1, 1}))) {}

Node& Lamps::addGlow(Node& parent, Vec3 at, float size, Color color) const {
    Material light = materials::unlit(art::kit::glow, Blend::Additive);
    light.color = color;
    light.billboard = true;
    Node& glow = parent.add(square_, light, at);
    glow.scale = Vec3(size);
    return glow;
}

Node& Lamps::addBulbs(Node& parent, const std::vector<Vec3>& points, float radius) const {
    Node& row = parent.add();
    for (const Vec3 point : points) {
        Node& bulb = addGlow(row, point, radius * bulbPictureScale, white);
        bulb.material.picture = art::kit::bulb;
        bulb.material.blend = Blend::Alpha;
    }
    // Bulbs four apart shine alike, and one loop shifts the wave by a whole turn, so the repeat
    // shows no jump. On a closed row the wave meets itself only if the number of bulbs is a
    // multiple of four.
    row.animation.addOnShow("chase", Clip(chaseSeconds).looping().drive([&row](float time) {
        for (float index = 0; const auto& bulb : row.children())
            bulb->material.color = glm::mix(
                dimBulb, white, 0.6f + 0.4f * std::cos(2 * pi * (index++ / bulbsToAWave - time / chaseSeconds)));
    }));
    return row;
}

// Neighbouring points must differ, since a leg without length has no direction.
std::vector<Vec3> pointsAlong(const std::vector<Vec3>& path, int count, bool closed) {
    const size_t legs = closed ? path.size() : path.size() - 1;
    const auto leg = [&](size_t i) { return path[(i + 1) % path.size()] - path[i]; };
    float length = 0;
    for (size_t i = 0; i < legs; ++i)
        length += glm::length(leg(i));

    std::vector<Vec3> points;
    size_t current = 0;
    // `along` counts from the start of the current leg. An open path of length 6 with 4 points
    // steps by 2 to land on its end; a closed one steps by 1.5, as its end is its first point
    // again.
    for (float along = 0; int(points.size()) < count; along += length / float(closed ? count : count - 1)) {
        while (along > glm::length(leg(current)) && current + 1 < legs)
            along -= glm::length(leg(current++));
        points.push_back(path[current] + glm::normalize(leg(current)) * along);
    }
    return points;
}

std::vector<Vec3> atDepth(const std::vector<Vec2>& outline, float z) {
    std::vector<Vec3> path;
    for (const Vec2 point : outline)
        path.emplace_back(point, z);
    return path;
}

} // namespace brinkfall
