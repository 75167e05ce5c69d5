#pragma once

#include "engine/core/picture.h"
#include "engine/core/random.h"

#include <vector>

namespace brinkfall {

/// Lengths are in the units of the emitter: canvas pixels (y down) or world units (y up).
struct ParticleStyle {
    std::vector<Picture> pictures; ///< Each particle takes one of these, and one of the colours.
    std::vector<Color> colors{white};
    int burst = 20;      ///< Let go at once by play().
    float perSecond = 0; ///< Let go from play() until stop().
    float lifetime = 1;  ///< The longest; each particle lives 70 to 100 % of it.
    float size = 1;
    Vec3 area{0};     ///< Half the size of the box in which particles appear.
    Vec3 velocity{0}; ///< What all start with...
    Vec3 scatter{0};  ///< ...plus a random direction, scaled by this.
    Vec3 gravity{0};
    float drag = 0;        ///< Share of its speed that a particle loses in a second.
    float spin = 0;        ///< The fastest turn, in degrees a second.
    bool flutters = false; ///< Tumbles like paper.
    bool additive = false; ///< Adds light and hides nothing.
};

struct Particle {
    Picture picture;
    Color color;
    Vec3 position;
    Vec3 velocity;
    float angle;
    float spin;
    float fullSize;
    float lifetime;
    float age = 0;
};

/// Particles draw on a generator of their own, so that decoration never changes how a game goes.
class Particles {
public:
    explicit Particles(ParticleStyle look) : style(std::move(look)) {}

    void play();
    /// Lets no more go; those in flight finish.
    void stop() { emitting_ = false; }
    void clear() { alive_.clear(); }
    void advance(float seconds);

    const std::vector<Particle>& alive() const { return alive_; }
    Vec2 sizeOf(const Particle& particle) const;
    static Color colorOf(const Particle& particle);

    ParticleStyle style;

private:
    void emit();

    std::vector<Particle> alive_;
    Random random_;
    float owed_ = 0;
    bool emitting_ = false;
};

} // namespace brinkfall
