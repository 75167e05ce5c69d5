#pragma once

#include "engine/scene/scene.h"

namespace brinkfall {

struct WheelLook;

inline constexpr float wheelRadius = 2.42f;
inline constexpr float wheelFaceRadius = 2.02f;

/// A new scene: the pier's planks at night, long enough for two wheels.
Scene& addBoardwalk();

/// The parts of a wheel that move. The axle is at the parent's origin and points along z.
struct WheelBody {
    Node& root;
    Node& head;  ///< All that stands on the post.
    Node& rotor; ///< The face and its pegs.
    Node& hub;
    Node& pointer; ///< Hinged at its top.
};
WheelBody addWheelBody(Node& parent, const WheelLook& look);

} // namespace brinkfall
