#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <string>

namespace brinkfall {

class Canvas;
struct Scene;

/// A view of a scene. It frames as the canvas does: what `fieldOfView` shows in the 9:16 design frame is always in
/// view, and a wider or taller window shows more around it. So widgets placed from the centre line up with the scene.
class Camera : Pinned {
public:
    Camera(Scene& viewed, const Canvas& canvas) : scene(viewed), canvas_(canvas) {}

    Scene& scene;
    /// What scripts and bots know this view by.
    std::string name;
    /// Of the cameras that are on, the one added last is drawn.
    bool active = false;
    Vec3 position{0, 0, 10};
    /// The point in the middle of the picture.
    Vec3 target{0};
    /// Vertical, in degrees.
    float fieldOfView = 35;
    /// Canvas pixels at the foot of the screen that the picture keeps clear of; it shrinks if it has to.
    float bottomMargin = 0;

    /// Where a point of the world is seen on the canvas.
    Vec2 project(Vec3 point) const;
    /// The ray into the world through a point of the canvas.
    Ray ray(Vec2 canvasPoint) const;

    Mat4 view() const;
    Mat4 projection() const;

private:
    const Canvas& canvas_;
};

} // namespace brinkfall
