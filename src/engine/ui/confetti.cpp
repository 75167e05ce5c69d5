/*
 * Draws each live particle as a rectangle turned about its own centre, through a transform set on
 * the painter for that particle alone.
 */
#include "engine/ui/confetti.h"

#include "engine/ui/painter.h"

#include <cmath>

namespace brinkfall {

void Confetti::draw(Painter& painter, Vec2 /*extent*/) const {
    const Affine own = painter.state.transform;
    for (const Particle& particle : particles.alive()) {
        const Vec2 turned{std::cos(glm::radians(particle.angle)), std::sin(glm::radians(particle.angle))};
        const Rect area = Rect::around({0, 0}, particles.sizeOf(particle));
        // `own` comes first, so positions and angles are relative to the widget and follow its
        // movement and scale.
        painter.state.transform = own * Affine{turned, {-turned.y, turned.x}, Vec2(particle.position)};
        if (painter.begin({particle.picture}, area))
            painter.rectangle(area, {{0, 0}, {1, 1}}, Particles::colorOf(particle), particles.style.additive);
    }
    painter.state.transform = own;
}

} // namespace brinkfall
