#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {
namespace {

/// Per sample: a dip to half is over in about a quarter of a second of stereo.
constexpr float recovery = 0.00002f;

} // namespace

void Limiter::process(std::span<float> samples) {
    for (float& sample : samples) {
        gain_ = std::min(gain_ + recovery, 1.f);
        if (std::abs(sample) * gain_ > ceiling)
            gain_ = ceiling / std::abs(sample);
        sample *= gain_;
    }
}

} // namespace brinkfall
