/*
 * Keeps the pose from before the latest physics step beside the current one, so that toParent()
 * can blend the two into a matrix.
 */
#include "engine/scene/node.h"

namespace brinkfall {

void Node::stepTo(Vec3 newPosition, Quat newRotation) {
    // Just the first call after settle() records the old pose, so later calls in the same step
    // still blend from there.
    if (!beforeStep_)
        beforeStep_ = Pose{position, rotation};
    position = newPosition;
    rotation = newRotation;
}

void Node::settle() {
    beforeStep_.reset();
    if (active)
        for (const auto& child : children_)
            child->settle();
}

Mat4 Node::toParent(float stepFraction) const {
    Pose pose{position, rotation};
    if (beforeStep_ && stepFraction < 1)
        pose = {blend(beforeStep_->position, position, stepFraction),
                blend(beforeStep_->rotation, rotation, stepFraction)};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(pose.position, 1)};
}

Mat4 Node::toWorld() const {
    // Uses toParent()'s default fraction of 1, so this follows the newest poses, without blending.
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

} // namespace brinkfall
