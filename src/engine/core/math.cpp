#include "engine/core/math.h"

#include <cmath>

namespace brinkfall {

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 angles{std::atan2(-m[2][1], cosX), 0, 0};
    if (cosX > 1e-3f) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a quarter turn about x the other two axes coincide, so y takes the whole turn.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::mod(glm::degrees(angles) + 360.f, 360.f);
}

} // namespace brinkfall
