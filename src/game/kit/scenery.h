#pragma once

#include "engine/scene/node.h"

// The house style in 3D, shared by the machine and the side games.
namespace brinkfall {

namespace materials {
inline constexpr Material brass{.color = rgb(0xF2B648), .finish = Finish::Metal};
inline constexpr Material chrome{.color = rgb(0xDCE4F4), .finish = Finish::Metal};
inline constexpr Material lacquer{.color = rgb(0x962064)};
inline constexpr Material ink{.color = rgb(0x1B0B3A), .finish = Finish::Unlit};
/// For a mesh that carries its own colours.
inline constexpr Material painted{};

/// Art that has its light painted in.
constexpr Material unlit(Picture picture, Blend blend = Blend::Opaque) {
    return {.picture = picture, .finish = Finish::Unlit, .blend = blend};
}

constexpr Material neon(Color color) {
    return {.color = color, .finish = Finish::Unlit};
}
} // namespace materials

/// Adds lights to a scene. All that one of these adds are drawn together, so keep one for a whole scene.
class Lamps {
public:
    Lamps();

    /// A soft light that faces the camera.
    Node& addGlow(Node& parent, Vec3 at, float size, Color color) const;
    /// Warm bulbs with a light chasing along them. They face the camera, so set them a radius clear of their surface.
    Node& addBulbs(Node& parent, const std::vector<Vec3>& points, float radius) const;

private:
    SharedMesh square_;
};

/// `count` points at even steps along a path, from its first point to its last; a closed path comes round again.
std::vector<Vec3> pointsAlong(const std::vector<Vec3>& path, int count, bool closed = false);
/// An outline in x and y as a path at depth `z`.
std::vector<Vec3> atDepth(const std::vector<Vec2>& outline, float z);

} // namespace brinkfall
