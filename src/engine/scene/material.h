#pragma once

#include "engine/core/math.h"
#include "engine/core/picture.h"

namespace brinkfall {

enum class Finish {
    Unlit, ///< Shows its colours as they are: lamps, and art with the light painted in.
    Matte,
    Gloss, ///< Lacquer and plastic: a white highlight.
    Metal, ///< A sheen in its own colour that moves as it turns.
};

enum class Blend {
    Opaque,
    Alpha,    ///< Glass and cut-out pictures; drawn after the opaque things, far ones first.
    Additive, ///< Glows; drawn last.
};

/// The colour on screen is the picture times `color` times the mesh's vertex colours, lit as `finish` says.
struct Material {
    Picture picture;
    Color color = white;
    Finish finish = Finish::Gloss;
    Blend blend = Blend::Opaque;
    float glow = 0;     ///< From 0, lit by the scene, to 1, shining in its own colour.
    Vec2 uvOffset{0};   ///< Scrolls the picture...
    bool tiles = false; ///< ...which then wants to repeat.
    bool castsShadow = false;
    bool takesShadow = false;
    bool billboard = false; ///< Turns its +z to the camera.
};

} // namespace brinkfall
