#pragma once

#include "engine/physics/body.h"

namespace brinkfall {

/// A box along the world's axes that notices the dynamic bodies whose centres are in it, and does not hinder them.
class Zone : Pinned {
public:
    Zone(Vec3 lowCorner, Vec3 highCorner) : min(lowCorner), max(highCorner) {}

    bool contains(Vec3 point) const { return nearestPoint(point) == point; }
    Vec3 nearestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

    Vec3 min;
    Vec3 max;
    /// These are called after a step. Staying includes the step of entering; a body that is switched off leaves at
    /// once.
    std::function<void(Body&)> onEnter;
    std::function<void(Body&)> onStay;
    std::function<void(Body&)> onLeave;

private:
    friend class PhysicsWorld;

    void notice(Body& body, size_t bodyIndex, bool isInside);

    std::vector<char> holds_; ///< For each body of the world.
};

} // namespace brinkfall
