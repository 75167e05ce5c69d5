/*
 * Maps between the world and canvas points measured from the centre with y down, by one view and
 * projection, so that drawing and picking agree.
 */
#include "engine/scene/camera.h"

#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace brinkfall {
namespace {

constexpr float nearPlane = 0.5f;
constexpr float farPlane = 150;

} // namespace

Vec2 Camera::project(Vec3 point) const {
    const Vec4 clip = projection() * view() * Vec4(point, 1);
    return Vec2(clip.x, -clip.y) / clip.w * canvas_.size / 2.f;
}

Ray Camera::ray(Vec2 canvasPoint) const {
    const Vec2 screen = canvasPoint * 2.f / canvas_.size;
    // Only the direction from the camera is kept, so the depth merely has to lie in front of it.
    const Vec4 point = glm::inverse(projection() * view()) * Vec4(screen.x, -screen.y, 0.9f, 1);
    return {position, glm::normalize(Vec3(point) / point.w - position)};
}

Mat4 Camera::view() const {
    return glm::lookAt(position, target, Vec3(0, 1, 0));
}

Mat4 Camera::projection() const {
    const Vec2 canvas = canvas_.size;
    const float frameHeight = std::min(Canvas::designSize.y, canvas.y - bottomMargin);
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * canvas.y / frameHeight;
    const Mat4 lens = glm::perspective(2 * std::atan(halfHeight), canvas.x / canvas.y, nearPlane, farPlane);
    // Applied after the lens, the shift survives the divide by w. With a canvas 1000 high and a
    // margin of 100 it is 0.1, or 50 pixels up.
    return glm::translate(Mat4(1), Vec3(0, bottomMargin / canvas.y, 0)) * lens;
}

} // namespace brinkfall
