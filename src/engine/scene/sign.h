#pragma once

#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace brinkfall {

/// Widgets shown in a 3D scene, flat and facing +z: the numbers on a wheel, the plate of a trophy. They take no
/// pointer. Each sign costs a draw call for each picture and font on it, so put neighbours on one sign.
class Sign : public Node {
public:
    Sign(Vec3 at, float pixelsToAUnit) : Node(at), pixelsPerUnit(pixelsToAUnit) {}

    const Sign* asSign() const override { return this; }

    Widget face{Place::centre(0, 0, 0, 0)};
    float pixelsPerUnit;

protected:
    void update(float seconds) override { face.advance(seconds); }
};

} // namespace brinkfall
