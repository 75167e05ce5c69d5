#pragma once

#include "engine/animation/particles.h"
#include "engine/ui/widget.h"

namespace brinkfall {

/// Particles in the interface, let go around this widget's centre.
class Confetti : public Widget {
public:
    Confetti(Place place, ParticleStyle style) : Widget(place), particles(std::move(style)) {}

    Particles particles;

protected:
    void update(float seconds) override { particles.advance(seconds); }
    void draw(Painter& painter, Vec2 extent) const override;
};

} // namespace brinkfall
