#pragma once

#include "engine/scene/material.h"
#include "engine/scene/mesh.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace brinkfall {

class Sign;
class Sparks;

/// A place in a 3D scene, relative to its parent, and what is drawn there, if anything.
class Node : public TreeObject<Node> {
public:
    explicit Node(Vec3 at = Vec3(0)) : position(at) {}
    Node(SharedMesh shape, Material look, Vec3 at = Vec3(0)) : position(at), mesh(std::move(shape)), material(look) {}

    Vec3 position;
    Quat rotation = noRotation;
    Vec3 scale{1};
    SharedMesh mesh;
    Material material;

    /// Takes the pose that a physics step gave. Drawing glides from the old pose to it; a pose that is assigned jumps.
    void stepTo(Vec3 newPosition, Quat newRotation);
    /// Ends the gliding of the whole tree; the stage does so before each physics step.
    void settle();

    /// `stepFraction` is how far the clock has run from the last physics step toward the next.
    Mat4 toParent(float stepFraction = 1) const;
    Mat4 toWorld() const;
    Vec3 worldPosition() const { return Vec3(toWorld()[3]); }

    // The two kinds of node that are drawn in a way of their own.
    virtual const Sign* asSign() const { return nullptr; }
    virtual const Sparks* asSparks() const { return nullptr; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    std::optional<Pose> beforeStep_;
};

} // namespace brinkfall
