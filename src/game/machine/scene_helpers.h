#pragma once

#include "engine/scene/node.h"
#include "game/audio/sounds.h"
#include "game/state/kinds.h"

namespace brinkfall {

class CoinScript;

/// Sounds when a piece of one kind hits the surface that it listens to.
struct CollisionSoundScript {
    void operator()(const CoinScript& piece) const;

    PieceKind tagTarget;
    Sound soundClip;
};

/// A decoration that keeps turning about its own axes.
class RotaObjeto : public Node {
public:
    using Node::Node;

    float speed = 10; ///< Degrees a second.
    bool enZ = true;
    bool enY = false;
    bool enX = false;

protected:
    void update(float seconds) override;

private:
    Vec3 degrees_{0};
};

} // namespace brinkfall
