#pragma once

#include "engine/ui/widget.h"
#include "game/machine/table_layout.h"

namespace brinkfall {

class Camera;

/// A group that stays on a part of the 3D scene, whatever the shape of the window.
class SceneMark : public Widget {
public:
    SceneMark(const Camera& camera, table::Block around)
        : Widget(Place::centre(0, 0, 0, 0)), block(around), camera_(camera) {}

    table::Block block;

protected:
    void update(float seconds) override;

private:
    const Camera& camera_;
};

/// Dims all that is behind it and swallows its taps, but leaves the first of its children that is on in the light.
class Spotlight : public Widget {
public:
    Spotlight() { blocksPointer = true; }

protected:
    void draw(Painter& painter, Vec2 extent) const override;
};

} // namespace brinkfall
