#pragma once

#include "engine/animation/particles.h"
#include "engine/scene/node.h"

namespace brinkfall {

/// Particles in a 3D scene. They face the camera and move with this node.
class Sparks : public Node {
public:
    explicit Sparks(ParticleStyle style, Vec3 at = Vec3(0)) : Node(at), particles(std::move(style)) {}

    const Sparks* asSparks() const override { return this; }

    Particles particles;

protected:
    void update(float seconds) override { particles.advance(seconds); }
};

} // namespace brinkfall
