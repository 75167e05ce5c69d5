#pragma once

#include "engine/core/math.h"

namespace brinkfall {

enum class Ease {
    Linear,
    Step, ///< Holds the old value, then jumps at the end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// Shapes a progress from 0 to 1.
float ease(Ease curve, float progress);

template <class T>
T blend(const T& from, const T& to, float amount) {
    return from + (to - from) * amount;
}

inline Quat blend(const Quat& from, const Quat& to, float amount) {
    return glm::slerp(from, to, amount);
}

inline bool blend(bool from, bool to, float amount) {
    return amount < 1 ? from : to;
}

} // namespace brinkfall
