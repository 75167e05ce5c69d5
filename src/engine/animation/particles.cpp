/*
 * Lets particles go in a burst and then at a steady rate, moves them and removes them when their
 * time is up. Size and colour are not stored but worked out from a particle's age whenever they
 * are asked for.
 */
#include "engine/animation/particles.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {

void Particles::play() {
    emitting_ = true;
    for (int i = 0; i < style.burst; ++i)
        emit();
}

void Particles::advance(float seconds) {
    // The fraction left over carries to the next frame: at 30 a second and 60 frames a second, one
    // particle goes every second frame.
    if (emitting_)
        for (owed_ += style.perSecond * seconds; owed_ >= 1; --owed_)
            emit();
    for (Particle& particle : alive_) {
        particle.velocity += (style.gravity - particle.velocity * style.drag) * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Since this comes after ageing, no particle left here has outlived its lifetime, and
    // colorOf() gets no negative share.
    std::erase_if(alive_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Grows from 30 % to full size in 0.07 seconds. Fluttering swings the width through negative
// values, with the spin as a phase that sets particles apart.
Vec2 Particles::sizeOf(const Particle& particle) const {
    const float size = particle.fullSize * std::min(1.f, 0.3f + particle.age * 10);
    return {size, style.flutters ? size * std::cos(particle.age * 7 + particle.spin) : size};
}

// Fades over the last third of the lifetime: with a sixth left, alpha is halved.
Color Particles::colorOf(const Particle& particle) {
    const float lifeLeft = 1 - particle.age / particle.lifetime;
    return withAlpha(particle.color, particle.color.a * std::min(1.f, lifeLeft * 3));
}

void Particles::emit() {
    const auto signedShare = [this] { return random_.range(-1.f, 1.f); };
    const Vec3 direction = random_.rotation() * Vec3(0, 0, 1);
    alive_.push_back({
        .picture = style.pictures.empty() ? Picture{} : random_.pick(style.pictures),
        .color = random_.pick(style.colors),
        .position = style.area * Vec3{signedShare(), signedShare(), signedShare()},
        .velocity = style.velocity + style.scatter * direction * random_.range(0.4f, 1.f),
        .angle = style.spin == 0 ? 0 : random_.range(0.f, 360.f),
        .spin = style.spin * signedShare(),
        .fullSize = style.size * random_.range(0.6f, 1.f),
        .lifetime = style.lifetime * random_.range(0.7f, 1.f),
    });
}

} // namespace brinkfall
