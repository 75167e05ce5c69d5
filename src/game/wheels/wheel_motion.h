#pragma once

#include "game/wheels/wheel_prizes.h"

// A wheel's angle is in degrees, clockwise. At 0 the middle of segment 0 is under the pointer, and the other segments
// follow it clockwise round the face.
namespace brinkfall {

inline constexpr float segmentDegrees = 360.f / wheelSegments;
/// Degrees a second. The pegs then pass the pointer at the rate at which the wheel's sounds tick.
inline constexpr float wheelTopSpeed = 720;

/// The slowing of a wheel from its top speed to a halt, with the middle of a segment under the pointer.
class Landing {
public:
    Landing(float fromAngle, int segment, float seconds);

    float angleAt(float time) const;

private:
    float from_;
    float seconds_;
    float distance_;
};

/// The pointer as the pegs push it aside and let it spring back.
class Flapper {
public:
    /// Follows the wheel to its new angle, and tells how many degrees the pointer is bent.
    float bendAt(float wheelAngle, float seconds);

private:
    int lastPeg_ = 0;
    float sinceRelease_ = 10;
};

} // namespace brinkfall
