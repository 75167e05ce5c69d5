#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <iterator>

namespace brinkfall {

/// A seeded generator (SplitMix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int range(int min, int max);
    /// From `min` to `max`, both included.
    float range(float min, float max);
    /// Uniform over all orientations.
    Quat rotation();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[range(0, int(std::size(list)))];
    }

private:
    std::uint64_t state_;
};

} // namespace brinkfall
