#pragma once

#include <span>

namespace brinkfall {

/// Turns the whole mix down for a moment where it would clip, and leaves it alone otherwise.
class Limiter {
public:
    static constexpr float ceiling = 0.95f;

    void process(std::span<float> samples);

private:
    float gain_ = 1;
};

} // namespace brinkfall
