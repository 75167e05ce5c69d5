#include "engine/scene/hit_box.h"

#include <algorithm>
#include <limits>

namespace brinkfall {

std::optional<Vec3> HitBox::cast(const Ray& ray) const {
    if (!shown())
        return std::nullopt;
    const Mat4 fromWorld = glm::inverse(toWorld());
    const Vec3 origin = fromWorld * Vec4(ray.origin, 1);
    const Vec3 direction = fromWorld * Vec4(ray.direction, 0);

    // The ray is inside the box while it is between the two faces of every axis.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = (-size[axis] / 2 - origin[axis]) / direction[axis];
        const float high = (size[axis] / 2 - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    if (enter > leave)
        return std::nullopt;
    return ray.origin + ray.direction * enter;
}

} // namespace brinkfall
