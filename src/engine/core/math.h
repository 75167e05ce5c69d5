#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace brinkfall {

// The world is right-handed: x to the right, y up, z toward the player. On the canvas y runs down.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265f;
inline constexpr Quat noRotation{1, 0, 0, 0};

/// Red, green, blue and opacity, each from 0 to 1.
using Color = glm::vec4;

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color withAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color white = rgb(0xFFFFFF);

/// The rotation by Euler angles in degrees: about z first, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle from 0 up to 360.
Vec3 toEuler(Quat rotation);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

} // namespace brinkfall
