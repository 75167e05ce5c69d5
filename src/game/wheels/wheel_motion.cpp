#include "game/wheels/wheel_motion.h"

#include "engine/core/math.h"

#include <cmath>
#include <utility>

namespace brinkfall {
namespace {

constexpr float fullBend = 26;
// A peg touches the pointer from this many degrees before the top, and slips off it this many after.
constexpr float touchBefore = 3;
constexpr float slipAfter = 7;
constexpr float springDamping = 8;
constexpr float springRate = 24;

} // namespace

Landing::Landing(float fromAngle, int segment, float seconds) : from_(fromAngle), seconds_(seconds) {
    // Even braking would cover this much; braking a little harder at first falls short of it by up to one turn.
    const float evenDistance = wheelTopSpeed * seconds / 2;
    distance_ = evenDistance - glm::mod(fromAngle + evenDistance + float(segment) * segmentDegrees, 360.f);
}

float Landing::angleAt(float time) const {
    // This power makes the curve leave at exactly the top speed.
    const float power = wheelTopSpeed * seconds_ / distance_;
    return from_ + distance_ * (1 - std::pow(std::max(1 - time / seconds_, 0.f), power));
}

float Flapper::bendAt(float wheelAngle, float seconds) {
    const float pegsPassed = (wheelAngle + segmentDegrees / 2 - slipAfter) / segmentDegrees;
    const int peg = int(std::floor(pegsPassed));
    sinceRelease_ = std::exchange(lastPeg_, peg) == peg ? sinceRelease_ + seconds : 0;

    const float swing = std::exp(-springDamping * sinceRelease_) * std::cos(springRate * sinceRelease_);
    const float untilSlip = (1 - glm::fract(pegsPassed)) * segmentDegrees;
    const float push = 1 - untilSlip / (touchBefore + slipAfter);
    return fullBend * (push > 0 ? std::max(push, swing) : swing);
}

} // namespace brinkfall
