#pragma once

#include "engine/scene/node.h"

#include <string>

namespace brinkfall {

/// An unseen box in a scene that a pointer's ray can be cast at.
class HitBox : public Node {
public:
    HitBox(std::string targetName, Vec3 at, Vec3 boxSize) : Node(at), name(std::move(targetName)), size(boxSize) {}

    /// Where the ray enters the box, in the world. A box that is not shown is never hit.
    std::optional<Vec3> cast(const Ray& ray) const;

    /// What scripts and bots know it by.
    std::string name;
    Vec3 size;
    /// Tells scripts and bots whether a pointer would do something here now. Empty means never.
    std::function<bool()> takesPointer;
};

} // namespace brinkfall
