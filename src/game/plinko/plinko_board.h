#pragma once

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"

namespace brinkfall {

/// The plinko board as rigid bodies, with its one token. It knows nothing of prizes.
class PlinkoBoard : Pinned {
public:
    PlinkoBoard(Random& random, Node* tokenNode);

    /// Lets the token fall from the top, as near to `x` as the board allows.
    void drop(float x);
    void takeTokenOut() { token_.setEnabled(false); }
    /// Costs nothing while the token is out.
    void step(float seconds);

    std::function<void(int pin)> onPin;
    std::function<void(int lane)> onLane;
    /// Called once for each drop.
    std::function<void(int bucket)> onBucket;

private:
    void addCase();
    void addBuckets();
    Body& addPin(Vec3 centre);

    Random& random_;
    PhysicsWorld world_;
    Body& token_;
    bool hasLanded_ = false;
};

} // namespace brinkfall
