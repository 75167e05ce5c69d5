/*
 * Replaces Bullet's contact finding for disc against disc and disc against box.
 * useExactDiscContacts registers a factory, which makes a DiscAlgorithm for a pair; that object
 * finds the contact patch and writes it into a Bullet manifold for the solver. Impulses from the
 * old points are carried to the new ones before they are overwritten, so the solver need not start
 * from nothing. Sizes come from the Body behind the user pointer, so a collision object must carry
 * one.
 */
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/disc_contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace brinkfall {
namespace {

bool isBox(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

Vec3 halfSizeOf(const btCollisionObject& object) {
    return static_cast<const Body*>(object.getUserPointer())->shape().halfSize;
}

Vec3 axisOf(const btCollisionObject& object, int axis) {
    return fromBullet(object.getWorldTransform().getBasis().getColumn(axis));
}

// Column 2 is the disc's axis and column 0 a direction in its plane; halfSize holds the radius in
// x and half the thickness in z.
Disc discOf(const btCollisionObject& object) {
    const Vec3 halfSize = halfSizeOf(object);
    return {fromBullet(object.getWorldTransform().getOrigin()), axisOf(object, 2), axisOf(object, 0), halfSize.x,
            halfSize.z};
}

OrientedBox boxOf(const btCollisionObject& object) {
    return {fromBullet(object.getWorldTransform().getOrigin()),
            {axisOf(object, 0), axisOf(object, 1), axisOf(object, 2)},
            halfSizeOf(object)};
}

/// The fastest that the two can be closing in on each other.
float closingSpeed(const btRigidBody& a, const btRigidBody& b) {
    return (a.getLinearVelocity() - b.getLinearVelocity()).length() +
           a.getAngularVelocity().length() * halfSizeOf(a).x + b.getAngularVelocity().length() * halfSizeOf(b).x;
}

/// What the solver pushed with at a point in the last step.
struct Impulse {
    float normal = 0;
    // Kept as a vector of the world, since the friction axes may differ in the next step.
    btVector3 friction{0, 0, 0};
};
using Impulses = std::array<Impulse, ContactPatch::mostKept>;

/// Hands each old point's impulse to the nearest new point, for the solver to start from.
Impulses inheritImpulses(const btPersistentManifold& manifold, const ContactPatch& patch) {
    Impulses impulses;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& old = manifold.getContactPoint(i);
        // The cosine 0.9 allows a turn of about 26 degrees; beyond that the old push would point
        // too far off.
        const bool facesTheSameWay = old.m_normalWorldOnB.dot(toBullet(patch.normal)) > 0.9f;
        if (!facesTheSameWay || old.m_appliedImpulse <= 0)
            continue;
        Impulse& heir = impulses[patch.nearestTo(fromBullet(old.m_positionWorldOnB))];
        // Added, not assigned, because several old points can share one nearest new point.
        heir.normal += old.m_appliedImpulse;
        heir.friction += old.m_lateralFrictionDir1 * old.m_appliedImpulseLateral1 +
                         old.m_lateralFrictionDir2 * old.m_appliedImpulseLateral2;
    }
    return impulses;
}

/// Two directions across the normal, the first along the sliding if there is any.
std::pair<btVector3, btVector3> frictionAxes(const btVector3& normal, const btVector3& relativeVelocity) {
    // Takes out the part along the normal: (3, -2, 0) against (0, 1, 0) leaves (3, 0, 0).
    btVector3 along = relativeVelocity - normal * relativeVelocity.dot(normal);
    btVector3 across;
    // The length is squared, so sliding at 0.01 or slower gets arbitrary axes. normalize changes
    // along itself, so both results have unit length.
    if (along.length2() > 1e-4f)
        across = normal.cross(along.normalize());
    else
        btPlaneSpace1(normal, along, across);
    return {along, across};
}

/// Bullet finds one contact point a step and collects them over time, which thin discs cannot wait for. This gives it
/// all the points at once, and also those that the pair could reach within the step, so that nothing tunnels.
class DiscAlgorithm : public btCollisionAlgorithm {
public:
    using btCollisionAlgorithm::btCollisionAlgorithm;
    ~DiscAlgorithm() override { releaseManifold(); }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult*) override {
        // Puts the box of a mixed pair first, as findContacts takes it; two boxes are not
        // registered for this algorithm.
        if (isBox(*second->getCollisionObject()))
            std::swap(first, second);
        const btRigidBody& a = *btRigidBody::upcast(first->getCollisionObject());
        const btRigidBody& b = *btRigidBody::upcast(second->getCollisionObject());
        // At a closing speed of 6 and a step of 1/60 the reach is 0.01 + 0.1 = 0.11.
        const float reach = contactReach + closingSpeed(a, b) * info.m_timeStep;
        const ContactPatch patch =
            isBox(a) ? findContacts(boxOf(a), discOf(b), reach) : findContacts(discOf(a), discOf(b), reach, lastAxis_);
        if (patch.count == 0)
            releaseManifold(); // Even an empty one costs time.
        else
            fillManifold(a, b, patch);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // 1 means no hit before the end of the step; the reach in processCollision deals with fast
        // bodies.
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override {
        if (manifold_)
            all.push_back(manifold_);
    }

private:
    void fillManifold(const btRigidBody& a, const btRigidBody& b, const ContactPatch& patch) {
        // Bullet's normal points from its second body to its first, so our a is its "B".
        if (!manifold_)
            manifold_ = m_dispatcher->getNewManifold(&b, &a);
        // Has to come before the old points are overwritten below; a new manifold has none and
        // gives zeros.
        const Impulses impulses = inheritImpulses(*manifold_, patch);
        const btVector3 normal = toBullet(patch.normal);
        const auto [along, across] = frictionAxes(normal, b.getLinearVelocity() - a.getLinearVelocity());

        manifold_->setNumContacts(patch.count);
        for (int i = 0; i < patch.count; ++i) {
            const float gap = patch.points[i].gap;
            const btVector3 onA = toBullet(patch.points[i].position);
            // The normal runs from a to b: if it points up, a point at height 1 with a gap of 0.02
            // has its partner at 1.02.
            const btVector3 onB = onA + normal * gap;
            btManifoldPoint& point = manifold_->getContactPoint(i);
            point =
                btManifoldPoint(b.getWorldTransform().invXform(onB), a.getWorldTransform().invXform(onA), normal, gap);
            point.m_positionWorldOnA = onB;
            point.m_positionWorldOnB = onA;
            point.m_combinedFriction = a.getFriction() * b.getFriction();
            // Marks the friction directions as given, so that the solver can keep them instead of
            // choosing its own.
            point.m_contactPointFlags = BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
            point.m_lateralFrictionDir1 = along;
            point.m_lateralFrictionDir2 = across;
            point.m_appliedImpulse = impulses[i].normal;
            point.m_appliedImpulseLateral1 = impulses[i].friction.dot(along);
            point.m_appliedImpulseLateral2 = impulses[i].friction.dot(across);
        }
    }

    // The pointer is cleared with the release, so a second call, as from the destructor, does
    // nothing.
    void releaseManifold() {
        if (manifold_)
            m_dispatcher->releaseManifold(std::exchange(manifold_, nullptr));
    }

    btPersistentManifold* manifold_ = nullptr;
    Vec3 lastAxis_{0};
};

struct DiscAlgorithmFactory : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override {
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(DiscAlgorithm))) DiscAlgorithm(info);
    }
};

} // namespace

void useExactDiscContacts(btCollisionDispatcher& dispatcher) {
    // Static because the dispatcher keeps a plain pointer to it.
    static DiscAlgorithmFactory factory; // It has no state.
    dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &factory);
    // Bullet looks a pair up by its order, so box and cylinder are registered both ways round.
    dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &factory);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &factory);
}

} // namespace brinkfall
