#pragma once

#include "engine/physics/zone.h"

#include <optional>

namespace brinkfall {

struct WorldSetup {
    /// The box in which things happen. Bodies outside it still work, only slower.
    Vec3 min{-10};
    Vec3 max{10};
    /// Leaves contacts and solver as the library ships them, for benchmarks to compare with.
    bool stockContacts = false;
};

struct RayHit {
    Body* body;
    Vec3 point;
    Vec3 normal;
};

/// Rigid bodies, tuned for piles of thin discs. The same calls in the same order give the same motion.
///
///     PhysicsWorld world;
///     world.addBody({.shape = Shape::box({4, 1, 4})});
///     Body& coin = world.addBody({.shape = Shape::disc(0.2f, 0.05f), .motion = Motion::Dynamic, .node = &coinNode});
///     stage.eachFixedStep([&] { world.step(fixedStep); });
class PhysicsWorld : Pinned {
public:
    /// How many bodies can be on at once.
    static constexpr int capacity = 4096;

    explicit PhysicsWorld(const WorldSetup& setup = {});
    ~PhysicsWorld();

    Body& addBody(const BodySetup& setup);
    Zone& addZone(Vec3 min, Vec3 max);
    void setGravity(Vec3 gravity);

    /// Moves the bodies and their nodes, then calls the handlers of contacts and zones, which may change anything.
    void step(float seconds);
    /// The first body along a ray.
    std::optional<RayHit> cast(const Ray& ray, float length) const;

private:
    friend class Body;
    struct Engine;
    struct Touch {
        Body* listener;
        Body* other;
        bool isNew;
    };

    void insert(Body& body);
    void remove(Body& body);
    void readContacts();
    void noteTouch(Body& listener, Body& other, bool isPressed);
    static void bounce(Body& a, Body& b, Vec3 towardA);
    void reportTouches();
    void updateZones();

    std::unique_ptr<Engine> engine_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::unique_ptr<Zone>> zones_;
    std::vector<Touch> touches_;
};

} // namespace brinkfall
