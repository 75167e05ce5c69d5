/*
 * Simulates a token falling through a field of pins into one of several buckets. The constructor
 * builds the case, the trigger zones and the pins in a physics world; drop then places the token,
 * and step advances it. Progress is reported through onPin, onLane and onBucket during a step. The
 * callbacks hold this, so the board must stay at its address while its world is in use.
 */
#include "game/plinko/plinko_board.h"

#include "game/plinko/plinko_layout.h"

#include <algorithm>
#include <numbers>

namespace brinkfall {
namespace {

using namespace plinko;

constexpr float friction = 0.1f;
constexpr float pinBounciness = 0.3f;
constexpr float restingSpeed = 0.05f;
/// No pin is perfectly true, so no two tokens fall alike and none stays balanced.
constexpr float pinScatter = 0.25f;

} // namespace

// Members are initialised in the order of their declaration, so world_ must be declared before
// token_, which is created in it.
PlinkoBoard::PlinkoBoard(Random& random, Node* tokenNode)
    : random_(random), token_(world_.addBody({.shape = Shape::disc(tokenRadius, tokenThickness),
                                              .motion = Motion::Dynamic,
                                              .node = tokenNode,
                                              .enabled = false})) {
    addCase();
    addBuckets();
    for (int index = 0; const Vec3 centre : pinPositions()) {
        Body& pin = addPin(centre);
        // Wraps the pin's own scatter, which would otherwise be lost. Pins on top of the dividers
        // are not wrapped: they scatter the token but report no index.
        pin.onContactBegin = [this, scatter = pin.onContactBegin, index](Body& token) {
            scatter(token);
            onPin(index);
        };
        ++index;
    }
}

void PlinkoBoard::drop(float x) {
    // Rearms onBucket for this drop.
    hasLanded_ = false;
    token_.place({std::clamp(x, limiteD, limiteI), spawnY, 0}, noRotation);
    token_.setEnabled(true);
}

void PlinkoBoard::step(float seconds) {
    // The token starts disabled, so the world stands still until the first drop.
    if (token_.enabled())
        world_.step(seconds);
}

void PlinkoBoard::addCase() {
    const auto addBox = [this](Vec3 centre, Vec3 size, float degrees = 0) {
        world_.addBody({.shape = Shape::box(size),
                        .position = centre,
                        .rotation = fromEuler({0, 0, degrees}),
                        .friction = friction});
    };
    // Centred on height / 2, the walls reach one unit past the top and the bottom.
    const float tall = height + 2;
    addBox({0, -0.5f, 0}, {tall, 1, 1});
    for (const float side : {-1.f, 1.f}) {
        // Half of the wall's thickness is added, so that its inner face lies exactly at halfWidth;
        // the front and back do the same with slotDepth.
        addBox({side * (halfWidth + 0.5f), height / 2, 0}, {1, tall, 1});
        addBox({0, height / 2, side * (slotDepth / 2 + 0.5f)}, {tall, tall, 1});
    }
    // A square turned by 45 degrees reaches half its diagonal from its centre. A side of
    // wedgeReach times the root of 2 makes that exactly wedgeReach: for 0.5 the side is about
    // 0.71.
    for (const Vec3 base : wedgePositions())
        addBox(base, Vec3(wedgeReach * std::numbers::sqrt2_v<float>), 45);
    // Starts at 1 because the outer buckets are bounded by the side walls.
    for (int bucket = 1; bucket < bucketCount; ++bucket) {
        addBox({bucketLeft(bucket), dividerTop / 2, 0}, {2 * pinRadius, dividerTop, 1});
        // Sits on the divider and is just as wide, so the token meets a round, scattering top
        // instead of a flat edge.
        addPin({bucketLeft(bucket), dividerTop + pinRadius, 0});
    }
}

void PlinkoBoard::addBuckets() {
    for (int bucket = 0; bucket < bucketCount; ++bucket) {
        const Vec3 corner{bucketLeft(bucket), -1, -1};
        world_.addZone(corner, {bucketLeft(bucket + 1), dividerTop, 1}).onEnter = [this, bucket](Body&) {
            onLane(bucket);
        };
        world_.addZone(corner, {bucketLeft(bucket + 1), bucketTop, 1}).onEnter = [this, bucket](Body&) {
            // exchange returns the old value while setting the new one, so only the first bucket
            // entered in a drop is reported. Lanes have no such guard and report each entry.
            if (!std::exchange(hasLanded_, true))
                onBucket(bucket);
        };
    }
}

Body& PlinkoBoard::addPin(Vec3 centre) {
    Body& pin = world_.addBody(
        {.shape = Shape::disc(pinRadius, 0.2f), .position = centre, .friction = friction, .bounciness = pinBounciness});
    const auto scatter = [this](Body& token) {
        // Changes only the sideways speed, by up to 0.25 either way, and keeps the spin.
        token.setVelocity(token.velocity() + Vec3(random_.range(-pinScatter, pinScatter), 0, 0),
                          token.angularVelocity());
    };
    pin.onContactBegin = scatter;
    pin.onContactStay = [scatter](Body& token) {
        // Nudges a token that has almost stopped on a pin; one that is still moving gets only the
        // push of the first contact.
        if (glm::length(token.velocity()) < restingSpeed)
            scatter(token);
    };
    return pin;
}

} // namespace brinkfall
