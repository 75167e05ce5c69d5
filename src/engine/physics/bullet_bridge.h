#pragma once

// Private to this folder: the only header that shows Bullet.

#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

namespace brinkfall {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Bodies this close count as touching, and always have contact points.
inline constexpr float contactReach = 0.01f;

/// Has the dispatcher use our exact contacts for disc against disc and disc against box.
void useExactDiscContacts(btCollisionDispatcher& dispatcher);
/// A solver whose friction carries over from step to step. Bullet's starts from zero each time, so piles creep.
std::unique_ptr<btConstraintSolver> makeWarmFrictionSolver();

struct Body::Parts {
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody rigid{0, nullptr, shape.get()};
    std::unique_ptr<btPoint2PointConstraint> joint;
};

struct PhysicsWorld::Engine {
    /// Bullet would meet a kinematic body's new pose with the others' old ones. Here Body keeps its pose current and
    /// gives it the velocity of the coming step.
    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}
    };

    explicit Engine(const WorldSetup& setup);

    const bool isStock;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btAxisSweep3 broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    World world{&dispatcher, &broadphase, solver.get(), &configuration};
};

} // namespace brinkfall
