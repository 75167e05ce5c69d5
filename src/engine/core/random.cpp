/*
 * Turns one 64-bit state into integers, floats and rotations, all drawn through next.
 */
#include "engine/core/random.h"

#include <cmath>

namespace brinkfall {

std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    // 64 bits keep max - min from overflowing; range(-3, 4) has a span of 7.
    const auto span = std::uint64_t(std::int64_t(max) - min);
    return int(min + std::int64_t(next() % span));
}

float Random::range(float min, float max) {
    // 24 bits fit a float exactly, and dividing by their largest value lets 1 come up.
    constexpr float largest = (1 << 24) - 1;
    return min + (max - min) * (float(next() >> 40) / largest);
}

Quat Random::rotation() {
    const float share = range(0.f, 1.f);
    const float first = range(0.f, 2 * pi);
    const float second = range(0.f, 2 * pi);
    // The squares of a and b sum to 1, which gives the quaternion unit length.
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

} // namespace brinkfall
