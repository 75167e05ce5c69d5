#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace brinkfall {

/// One light from far away, and the glow of the surroundings.
struct Lighting {
    Vec3 towardLight{-0.35f, 0.85f, 0.45f};
    Color light = rgb(0x8C8068);
    Color sky = rgb(0xB4ACC8);    ///< Falls on what faces up...
    Color ground = rgb(0x5C4480); ///< ...and on what faces down.
    Color shadow = rgb(0x805C94); ///< What a surface in shadow is multiplied by.
    /// The sphere within which shadows fall; a tight one makes them sharp. With no radius there are none.
    Vec3 shadowCentre{0};
    float shadowRadius = 0;
    /// Where shadows are cast from, if not from the light. A light from high above hides each thin thing's shadow
    /// under the thing itself; a lower one throws it out where the camera sees it.
    Vec3 towardShadowLight{0};
};

/// A 3D world of its own. It animates only while a camera on it is on.
struct Scene {
    Node root;
    /// Fills the canvas behind the 3D things. Takes no pointer.
    Widget backdrop{Place::centre(0, 0, Canvas::designSize.x, Canvas::designSize.y)};
    Lighting lighting;
};

/// Adds the pictures of all its nodes, its signs and its backdrop, shown or not, as drawn at any size.
void listEveryPicture(const Scene& scene, std::vector<PictureUse>& pictures);

} // namespace brinkfall
