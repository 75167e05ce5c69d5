/*
 * Turns linear progress into eased progress, one formula for each curve. The Out curves are mostly
 * their In curves run backwards from the end, which is why they work with the rest instead of the
 * progress.
 */
#include "engine/animation/easing.h"

#include <cmath>

namespace brinkfall {
namespace {

// Dips below 0 before it rises: at 0.5 it gives about -0.09.
float inBack(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas, each a quarter as high as the one before.
float outBounce(float t) {
    // The arcs meet at height 1 where x is 1, 2 and 2.5, and the last one ends there at 2.75.
    const float x = t * 2.75f;
    const auto arc = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 1 / 4.f);
    return x < 2.5f ? arc(2.25f, 1 / 16.f) : arc(2.625f, 1 / 64.f);
}

} // namespace

float ease(Ease curve, float progress) {
    if (progress <= 0)
        return 0;
    // Makes the end exact: the elastic formula alone would give about 1.0005 here, and Step would
    // never jump.
    if (progress >= 1)
        return 1;
    const float t = progress;
    const float rest = 1 - t;
    switch (curve) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * pi * 20 / 3);
    }
    return t;
}

} // namespace brinkfall
