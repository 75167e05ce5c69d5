/*
 * Wraps a Bullet rigid body whose pose, speed and joint are reached through parts_, while setup_
 * keeps the settings and the pose a kinematic body is heading for. A step runs between beginStep,
 * which turns that goal into a velocity, and endStep, which puts the body on the goal and passes
 * the pose to the node. Switching a body on or off goes through the world, and changes of shape or
 * mass lead to updateMass.
 */
#include "engine/physics/bullet_bridge.h"
#include "engine/scene/node.h"

namespace brinkfall {
namespace {

constexpr float collisionMargin = 0.01f;

std::unique_ptr<btCollisionShape> makeShape(const Shape& shape, bool isStock) {
    if (shape.kind == Shape::Kind::Sphere)
        return std::make_unique<btSphereShape>(shape.halfSize.x);
    std::unique_ptr<btCollisionShape> made;
    if (shape.kind == Shape::Kind::Box)
        made = std::make_unique<btBoxShape>(toBullet(shape.halfSize));
    else
        made = std::make_unique<btCylinderShapeZ>(toBullet(shape.halfSize));
    if (!isStock)
        made->setMargin(collisionMargin);
    return made;
}

} // namespace

Body::Body(PhysicsWorld& world, const BodySetup& setup)
    : world_(world), setup_(setup), parts_(new Parts{makeShape(setup.shape, world.engine_->isStock)}) {
    btRigidBody& rigid = parts_->rigid;
    rigid.setUserPointer(this);
    rigid.setFriction(setup.friction);
    rigid.setDamping(setup.linearDamping, setup.angularDamping);
    rigid.setFlags(0); // No gyroscopic force.
    updateMass();
    // Replaces the static flag that Bullet gives a body built with mass 0.
    if (setup.motion == Motion::Kinematic)
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (setup.motion != Motion::Static)
        rigid.setActivationState(DISABLE_DEACTIVATION);
    // The body is not in the Bullet world yet, so it counts as off until setEnabled inserts it.
    setup_.enabled = false;
    place(setup.position, setup.rotation);
}

Body::~Body() = default;

Vec3 Body::position() const {
    return fromBullet(parts_->rigid.getWorldTransform().getOrigin());
}

Quat Body::rotation() const {
    const btQuaternion q = parts_->rigid.getOrientation();
    return {q.w(), q.x(), q.y(), q.z()};
}

Vec3 Body::velocity() const {
    return fromBullet(parts_->rigid.getLinearVelocity());
}

Vec3 Body::angularVelocity() const {
    return fromBullet(parts_->rigid.getAngularVelocity());
}

void Body::setEnabled(bool on) {
    if (std::exchange(setup_.enabled, on) == on)
        return;
    if (on)
        world_.insert(*this);
    else
        world_.remove(*this);
}

void Body::setShape(Shape shape) {
    if (shape == setup_.shape)
        return;
    const bool wasEnabled = enabled();
    setEnabled(false);
    setup_.shape = shape;
    // This frees the old shape, so the rigid body has to get the new one before anything reads it.
    parts_->shape = makeShape(shape, world_.engine_->isStock);
    parts_->rigid.setCollisionShape(parts_->shape.get());
    updateMass();
    setEnabled(wasEnabled);
}

void Body::setMass(float mass) {
    setup_.mass = mass;
    updateMass();
}

// Static and kinematic bodies keep the mass of 0 they were built with. Inertia depends on the
// shape too, so setShape calls this as well.
void Body::updateMass() {
    if (setup_.motion != Motion::Dynamic)
        return;
    // Bullet would take a body without mass for a static one.
    const float mass = std::max(setup_.mass, 0.001f);
    btVector3 inertia;
    parts_->shape->calculateLocalInertia(mass, inertia);
    parts_->rigid.setMassProps(mass, inertia * setup_.inertiaFactor);
    parts_->rigid.updateInertiaTensor();
}

void Body::setFriction(float friction) {
    parts_->rigid.setFriction(friction);
}

void Body::setVelocity(Vec3 linear, Vec3 angular) {
    parts_->rigid.setLinearVelocity(toBullet(linear));
    parts_->rigid.setAngularVelocity(toBullet(angular));
}

void Body::place(Vec3 position, Quat rotation) {
    btRigidBody& rigid = parts_->rigid;
    // Moves the goal as well, or a kinematic body would travel back in the next step.
    moveTo(position, rotation);
    setVelocity(Vec3(0));
    rigid.clearForces();
    rigid.setWorldTransform(toBullet(position, rotation));
    // For a kinematic body Bullet copies the world transform already set into its interpolation
    // pose, so the line above must come first.
    rigid.setCenterOfMassTransform(rigid.getWorldTransform());
    if (enabled())
        world_.engine_->world.updateSingleAabb(&rigid);
    if (setup_.node) {
        setup_.node->position = position;
        setup_.node->rotation = rotation;
        setup_.node->settle();
    }
}

void Body::moveTo(Vec3 position, Quat rotation) {
    setup_.position = position;
    setup_.rotation = rotation;
}

void Body::addForce(Vec3 force) {
    parts_->rigid.applyCentralForce(toBullet(force));
}

void Body::addImpulse(Vec3 impulse) {
    parts_->rigid.applyCentralImpulse(toBullet(impulse));
}

void Body::addExplosionForce(float force, Vec3 centre, float radius, float lift) {
    const float distance = glm::distance(position(), centre);
    const Vec3 away = position() - centre + Vec3(0, lift, 0);
    // The push needs a direction, as a zero vector cannot be normalised. With force 10, radius 4
    // and distance 1 its size is 10 * 0.75 = 7.5.
    if (distance < radius && away != Vec3(0))
        addForce(glm::normalize(away) * force * (1 - distance / radius));
}

void Body::hangFrom(Body& holder, Vec3 pivot) {
    letGo();
    btRigidBody& own = parts_->rigid;
    btRigidBody& other = holder.parts_->rigid;
    parts_->joint =
        std::make_unique<btPoint2PointConstraint>(own, other, own.getWorldTransform().invXform(toBullet(pivot)),
                                                  other.getWorldTransform().invXform(toBullet(pivot)));
    world_.engine_->world.addConstraint(parts_->joint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    holder_ = &holder;
}

void Body::letGo() {
    if (!std::exchange(holder_, nullptr))
        return;
    // The world holds a plain pointer to the joint, so it is taken out before it is destroyed.
    world_.engine_->world.removeConstraint(parts_->joint.get());
    parts_->joint.reset();
}

void Body::beginStep(float seconds) {
    if (setup_.motion == Motion::Kinematic) {
        Quat turn = setup_.rotation * glm::conjugate(rotation());
        // A quaternion and its negative are the same rotation; a positive w picks the shorter way
        // round.
        if (turn.w < 0)
            turn = -turn;
        // A small turn's vector part is half its angle along its axis.
        setVelocity((setup_.position - position()) / seconds, Vec3(turn.x, turn.y, turn.z) * (2 / seconds));
    }
    velocityBeforeStep_ = velocity();
}

void Body::endStep() {
    // Bullet does not move kinematic bodies itself, so the goal is set here; without a new moveTo
    // the next velocity is then 0.
    if (setup_.motion == Motion::Kinematic)
        parts_->rigid.setWorldTransform(toBullet(setup_.position, setup_.rotation));
    if (setup_.node)
        setup_.node->stepTo(position(), rotation());
}

} // namespace brinkfall
