/*
 * Drives a Bullet world from bodies and zones, and turns its contacts into bounces and callbacks.
 * A step prepares the bodies, simulates, lets them read the outcome, and then goes through
 * contacts, touch handlers and zones in that order. Contacts are first only noted in touches_, and
 * handlers run once all manifolds are read, since a handler may change the world. The touching_
 * lists carry touches from one step to the next, which is how a new one is told from a lasting
 * one.
 */
#include "engine/physics/bullet_bridge.h"

#include <algorithm>

namespace brinkfall {
namespace {

/// Slower impacts do not bounce, so that bodies come to rest.
constexpr float slowestBounce = 0.5f;
constexpr float stockContactReach = 0.02f;

// The cast is unchecked, so every collision object in the world must carry its Body in the user
// pointer.
Body& bodyOf(const btCollisionObject* object) {
    return *static_cast<Body*>(object->getUserPointer());
}

void tuneForPiles(btContactSolverInfo& solver) {
    solver.m_numIterations = 10;
    solver.m_erp2 = 0.3f;
    solver.m_globalCfm = 0.0003f; // Without a little give, tall piles oscillate.
    solver.m_linearSlop = 0.001f;
    // Overlap is then corrected through the ordinary velocities, as part of the contact impulse
    // that warm starting carries over.
    solver.m_splitImpulse = false;
    solver.m_warmstartingFactor = 1;
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
}

} // namespace

PhysicsWorld::Engine::Engine(const WorldSetup& setup)
    : isStock(setup.stockContacts),
      broadphase(toBullet(setup.min), toBullet(setup.max), capacity, nullptr, /*disableRaycastAccelerator=*/true),
      solver(isStock ? std::make_unique<btSequentialImpulseConstraintSolver>() : makeWarmFrictionSolver()) {
    gContactBreakingThreshold = isStock ? stockContactReach : contactReach; // One value serves all worlds.
    world.setGravity({0, -9.81f, 0});
    world.setForceUpdateAllAabbs(false);
    // A stock world keeps Bullet's own contact algorithms and solver settings.
    if (isStock)
        return;
    dispatcher.setDispatcherFlags(0); // The reach is the same for bodies of any size.
    useExactDiscContacts(dispatcher);
    tuneForPiles(world.getSolverInfo());
}

PhysicsWorld::PhysicsWorld(const WorldSetup& setup) : engine_(std::make_unique<Engine>(setup)) {}

PhysicsWorld::~PhysicsWorld() {
    // Holds end while the engine and all the other bodies still exist.
    for (const auto& body : bodies_)
        body->letGo();
    engine_.reset(); // It still looks at the bodies as it goes.
}

Body& PhysicsWorld::addBody(const BodySetup& setup) {
    Body& body = *bodies_.emplace_back(new Body(*this, setup));
    body.setEnabled(setup.enabled);
    return body;
}

Zone& PhysicsWorld::addZone(Vec3 min, Vec3 max) {
    return *zones_.emplace_back(std::make_unique<Zone>(min, max));
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    engine_->world.setGravity(toBullet(gravity));
}

void PhysicsWorld::insert(Body& body) {
    engine_->world.addRigidBody(&body.parts_->rigid);
}

// Cuts ties in both directions: what the body holds and touches, and who holds or touches it. It
// stays in bodies_, so the indices of the others do not shift.
void PhysicsWorld::remove(Body& body) {
    body.letGo();
    body.touching_.clear();
    size_t bodyIndex = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& other = *bodies_[i];
        if (&other == &body)
            bodyIndex = i;
        if (other.holder_ == &body)
            other.letGo();
        // Forgotten here, the body counts as a new touch when it next presses against the other.
        std::erase(other.touching_, &body);
    }
    engine_->world.removeRigidBody(&body.parts_->rigid);
    // updateZones skips bodies that are not enabled, so the zones have to be told here that this
    // one is no longer inside.
    for (const auto& zone : zones_)
        zone->notice(body, bodyIndex, false);
}

void PhysicsWorld::step(float seconds) {
    for (const auto& body : bodies_)
        if (body->enabled())
            body->beginStep(seconds);
    // With no substeps, Bullet simulates the whole time passed in as a single step, without
    // splitting or interpolating it.
    engine_->world.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (const auto& body : bodies_)
        if (body->enabled() && body->setup_.motion != Motion::Static)
            body->endStep();
    readContacts();
    reportTouches();
    updateZones();
}

void PhysicsWorld::readContacts() {
    touches_.clear();
    for (int i = 0; i < engine_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *engine_->dispatcher.getManifoldByIndexInternal(i);
        Body& a = bodyOf(manifold.getBody0());
        Body& b = bodyOf(manifold.getBody1());
        bool isPressed = false;
        bool isNear = false;
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            isPressed |= manifold.getContactPoint(k).getAppliedImpulse() > 0;
            isNear |= manifold.getContactPoint(k).getDistance() < contactReach;
        }
        // A pressed manifold has at least one contact, so point 0 exists. Its normal points from b
        // to a.
        if (isPressed)
            bounce(a, b, fromBullet(manifold.getContactPoint(0).m_normalWorldOnB));
        if (isPressed || isNear) {
            noteTouch(a, b, isPressed);
            noteTouch(b, a, isPressed);
        }
    }
}

// A touch begins with a push and lasts while the two stay near, so that a graze does not count many times.
void PhysicsWorld::noteTouch(Body& listener, Body& other, bool isPressed) {
    if (!listener.onContactBegin && !listener.onContactStay)
        return;
    // touching_ still holds the previous step's touches here, because reportTouches replaces them
    // only after every manifold is read.
    const bool isNew = std::ranges::find(listener.touching_, &other) == listener.touching_.end();
    if (isPressed || !isNew)
        touches_.push_back({&listener, &other, isNew});
}

// Contacts slow a body before it arrives, so the bounce is added afterwards, from the speed at which it came.
void PhysicsWorld::bounce(Body& a, Body& b, Vec3 towardA) {
    const float bounciness = std::max(a.setup_.bounciness, b.setup_.bounciness);
    // Positive when the two were closing in on each other.
    const float impactSpeed = glm::dot(b.velocityBeforeStep_ - a.velocityBeforeStep_, towardA);
    if (bounciness == 0 || impactSpeed < slowestBounce)
        return;
    // At bounciness 0.5, an impact at speed 4 should leave at 2. If the solver left the bodies at
    // rest against each other, 2 is missing; if they already part at 3, the result is -1 and no
    // impulse is added.
    const float missingSpeed = bounciness * impactSpeed - glm::dot(a.velocity() - b.velocity(), towardA);
    // A static body has an inverse mass of 0, so the other takes up the whole change of speed.
    const float inverseMass = a.parts_->rigid.getInvMass() + b.parts_->rigid.getInvMass();
    const Vec3 impulse = towardA * (std::max(missingSpeed, 0.f) / inverseMass);
    a.addImpulse(impulse);
    b.addImpulse(-impulse);
}

void PhysicsWorld::reportTouches() {
    for (const auto& body : bodies_)
        body->touching_.clear();
    // The lists are complete before the first handler runs, so a body removed by a handler is also
    // erased from them.
    for (const Touch& touch : touches_)
        touch.listener->touching_.push_back(touch.other);
    for (const auto [listener, other, isNew] : touches_) {
        if (isNew && listener->onContactBegin && listener->enabled() && other->enabled())
            listener->onContactBegin(*other);
        // Called in the step a touch begins as well. Both bodies are checked again because the
        // handler just before may have disabled one.
        if (listener->onContactStay && listener->enabled() && other->enabled())
            listener->onContactStay(*other);
    }
}

void PhysicsWorld::updateZones() {
    // By index: a handler may add bodies and zones.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        // The list holds pointers, so this reference survives when a handler makes the list grow.
        Body& body = *bodies_[i];
        if (body.setup_.motion == Motion::Dynamic)
            for (size_t k = 0; k < zones_.size() && body.enabled(); ++k)
                zones_[k]->notice(body, i, zones_[k]->contains(body.position()));
    }
}

std::optional<RayHit> PhysicsWorld::cast(const Ray& ray, float length) const {
    const btVector3 from = toBullet(ray.origin);
    // The direction may have any length but zero: from height 10, a direction of (0, -2, 0) and a
    // length of 5 end at height 5.
    const btVector3 to = toBullet(ray.origin + glm::normalize(ray.direction) * length);
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    engine_->world.rayTest(from, to, closest);
    if (!closest.hasHit())
        return std::nullopt;
    return RayHit{&bodyOf(closest.m_collisionObject), fromBullet(closest.m_hitPointWorld),
                  fromBullet(closest.m_hitNormalWorld)};
}

} // namespace brinkfall
