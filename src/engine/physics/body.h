#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace brinkfall {

class Node;
class PhysicsWorld;

/// Discs meet discs and boxes exactly, at any speed. Other pairs are fine for slow, chunky things.
struct Shape {
    enum class Kind { Box, Disc, Sphere };

    static Shape box(Vec3 size) { return {Kind::Box, size / 2.f}; }
    /// A cylinder around the body's z axis.
    static Shape disc(float radius, float thickness) { return {Kind::Disc, {radius, radius, thickness / 2}}; }
    static Shape sphere(float radius) { return {Kind::Sphere, Vec3(radius)}; }

    bool operator==(const Shape&) const = default;

    Kind kind;
    Vec3 halfSize;
};

enum class Motion {
    Static,    ///< Stays where it is placed.
    Kinematic, ///< Goes where moveTo says, and nothing holds it back.
    Dynamic,   ///< Falls, and is pushed around.
};

struct BodySetup {
    Shape shape;
    Motion motion = Motion::Static;
    Vec3 position{0};
    Quat rotation = noRotation;
    float mass = 1;
    float friction = 0.25f; ///< A pair's frictions multiply.
    float bounciness = 0;   ///< Share of an impact's speed that is given back. The bouncier of a pair decides.
    float linearDamping = 0.05f;
    float angularDamping = 0.3f;
    float inertiaFactor = 3; ///< Above 1 a body turns more sluggishly than a real one, which steadies piles.
    /// Is given the body's pose, as it is: its ancestors must not be moved, turned or scaled.
    Node* node = nullptr;
    bool enabled = true;
};

/// A rigid body. Its world builds and owns it; it is never destroyed before the world, only switched off.
class Body : Pinned {
public:
    ~Body();

    Vec3 position() const;
    Quat rotation() const;
    Vec3 velocity() const;
    Vec3 angularVelocity() const;
    const Shape& shape() const { return setup_.shape; }
    bool enabled() const { return setup_.enabled; }

    /// A body that is off neither moves nor touches anything, is in no zone and has no joints.
    void setEnabled(bool on);
    void setShape(Shape shape);
    void setMass(float mass);
    void setFriction(float friction);
    void setVelocity(Vec3 linear, Vec3 angular = Vec3(0));

    /// Puts the body somewhere at once, at rest.
    void place(Vec3 position, Quat rotation);
    /// Has a kinematic body travel there during the next step, pushing and carrying what it touches.
    void moveTo(Vec3 position, Quat rotation);
    void moveTo(Vec3 position) { moveTo(position, rotation()); }

    /// Acts for one step: the change of speed is force times step over mass.
    void addForce(Vec3 force);
    void addImpulse(Vec3 impulse);
    /// A force away from `centre` that fades to nothing at `radius`. `lift` aims it as if from that much lower.
    void addExplosionForce(float force, Vec3 centre, float radius, float lift);

    /// Joins the body to `holder` at a point of the world, around which it can swing, until it is let go.
    void hangFrom(Body& holder, Vec3 pivot);
    void letGo();

    /// Called after a step in which another body came to touch this one...
    std::function<void(Body& other)> onContactBegin;
    /// ...and after every step in which it touches, the first too.
    std::function<void(Body& other)> onContactStay;
    /// For the game to find its own object from a body.
    void* owner = nullptr;

private:
    friend class PhysicsWorld;
    struct Parts;

    Body(PhysicsWorld& world, const BodySetup& setup);
    void updateMass();
    void beginStep(float seconds);
    void endStep();

    PhysicsWorld& world_;
    BodySetup setup_; ///< Its pose is the one that a kinematic body is heading for.
    std::unique_ptr<Parts> parts_;
    Body* holder_ = nullptr;
    Vec3 velocityBeforeStep_{0};
    std::vector<Body*> touching_;
};

} // namespace brinkfall
