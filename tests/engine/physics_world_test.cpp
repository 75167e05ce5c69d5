/*
 * Runs a physics world at a fixed step above a floor whose top is at height 0, and compares
 * positions, velocities and events with values worked out by hand. The floor setup is a plain
 * struct, so that the fixture can inherit it and the last test can build two separate worlds.
 * Bodies are made by the world and used through references to them.
 */
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

constexpr float step = 1.f / 60;

struct Floor {
    // A disc's axis is its local z, so a quarter turn about x lays it flat.
    Body& addDisc(Vec3 at, float radius = 0.165f, Quat rotation = fromEuler({90, 0, 0})) {
        return world.addBody({Shape::disc(radius, 0.05f), Motion::Dynamic, at, rotation, 2});
    }

    void run(float seconds) {
        // Rounding gives whole steps: 0.78 seconds are 46.8 steps and become 47.
        for (int i = 0; i < std::lround(seconds / step); ++i)
            world.step(step);
    }

    // Must stay above ground, whose initializer already uses the world.
    PhysicsWorld world;
    Body& ground = world.addBody({.shape = Shape::box({20, 1, 20}), .position = {0, -0.5f, 0}, .friction = 1.25f});
};

struct Physics : testing::Test, Floor {};

TEST_F(Physics, AStaggeredStackOfMixedDiscsStandsStill) {
    const float radii[] = {0.36f, 0.165f, 0.215f, 0.165f, 0.165f, 0.22f};
    Body* top = nullptr;
    // Centres start 0.055 apart with discs 0.05 thick, so each drops a little before it rests. The
    // sixth then has its centre 5.5 thicknesses up, at 0.275.
    for (int i = 0; i < 6; ++i)
        top = &addDisc({i % 2 * 0.06f, 0.03f + i * 0.055f, i % 3 * 0.03f}, radii[i]);
    run(2);
    const Vec3 settled = top->position();
    run(10);
    EXPECT_NEAR(settled.y, 5.5f * 0.05f, 0.01f);
    EXPECT_LT(glm::distance(top->position(), settled), 0.002f);
}

TEST_F(Physics, AFastDiscDoesNotPassThroughAThinOne) {
    world.addBody({.shape = Shape::disc(0.3f, 0.05f), .position = {0, 1, 0}, .rotation = fromEuler({90, 0, 0})});
    Body& disc = addDisc({0, 3, 0});
    // At this speed the disc covers a third of a unit in one step, many times the thickness of the
    // one below. It must come to rest on it at 1 + 0.025 + 0.025.
    disc.setVelocity({0, -20, 0});
    run(1);
    EXPECT_NEAR(disc.position().y, 1.05f, 0.005f);
}

TEST_F(Physics, AKinematicBodyPushesAndNodesFollow) {
    Node node;
    Body& disc = world.addBody({.shape = Shape::disc(0.165f, 0.05f),
                                .motion = Motion::Dynamic,
                                .position = {0.7f, 0.025f, 0},
                                .rotation = fromEuler({90, 0, 0}),
                                .node = &node});
    Body& pusher = world.addBody({Shape::box({1, 1, 1}), Motion::Kinematic});
    for (int i = 1; i <= 100; ++i) {
        pusher.moveTo({i * 0.01f, 0, 0});
        world.step(step);
    }
    // The pusher ends with its centre at 1 and its face at 1.5, and the disc's radius adds 0.165.
    EXPECT_NEAR(disc.position().x, 1.665f, 0.003f);
    EXPECT_EQ(node.position, disc.position());
}

TEST_F(Physics, ForcesActForOneStep) {
    world.setGravity(Vec3(0));
    Body& pushed = addDisc({0, 2, 0});
    Body& blown = addDisc({3, 2, 0});
    pushed.addForce({120, 0, 0});
    blown.addExplosionForce(120, {0, 2, 0}, 6, 4);
    // Two steps tell a force that acts once from one that stays: 120 on a mass of 2 for a sixtieth
    // of a second gives 1, and a second round would give 2.
    run(2 * step);
    EXPECT_NEAR(pushed.velocity().x, 1, 0.01f);
    // The body is 3 from the centre with a radius of 6, so half the force acts and the speed is
    // 0.5. The direction is taken from a point 4 lower, (3, 4) / 5, which gives 0.3 and 0.4.
    EXPECT_LT(glm::distance(blown.velocity(), Vec3(0.3f, 0.4f, 0)), 0.01f);
}

TEST_F(Physics, ZonesAndContactsReportOnceEvenWhenAHandlerSwitchesTheBodyOff) {
    std::vector<std::string> events;
    Zone& high = world.addZone({-1, 1, -1}, {1, 2, 1});
    high.onEnter = [&](Body&) { events.push_back("enter"); };
    high.onLeave = [&](Body&) { events.push_back("leave"); };
    ground.onContactBegin = [&](Body&) { events.push_back("land"); };
    Body& disc = addDisc({0, 3, 0});
    run(2);
    EXPECT_THAT(events, testing::ElementsAre("enter", "leave", "land"));

    events.clear();
    // Switching the body off inside the zone must still report that it left, once, and it never
    // lands.
    high.onStay = [](Body& body) { body.setEnabled(false); };
    disc.place({0, 3, 0}, noRotation);
    run(2);
    EXPECT_THAT(events, testing::ElementsAre("enter", "leave"));
}

TEST_F(Physics, ABouncyBodyComesBackUp) {
    for (const Shape shape : {Shape::sphere(0.2f), Shape::disc(0.2f, 0.3f)}) {
        Body& body =
            world.addBody({.shape = shape, .motion = Motion::Dynamic, .position = {0, 1.2f, 0}, .bounciness = 0.7f});
        run(0.78f); // The top of the first bounce.
        // A fall of 1 unit with 0.7 of the speed kept rises to 0.7 squared, 0.49. The unrotated
        // disc stands on its rim, so its radius of 0.2 is taken off as for the sphere.
        EXPECT_NEAR(body.position().y - 0.2f, 0.7f * 0.7f, 0.12f);
        // The next shape starts at the same place and must not hit this one.
        body.setEnabled(false);
    }
}

TEST_F(Physics, AJoinedBodyHangsUntilItIsLetGoAndARayFindsIt) {
    Body& hook = world.addBody({Shape::sphere(0.1f), Motion::Kinematic, {0, 3, 0}});
    Body& disc = addDisc({0, 2, 0});
    disc.hangFrom(hook, hook.position());
    run(1);
    const auto hit = world.cast({{0, 1, 0}, {0, 1, 0}}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &disc);
    // The ray goes up and meets the disc's underside, half a thickness below 2, before it could
    // reach the hook.
    EXPECT_NEAR(hit->point.y, 1.975f, 0.02f);

    disc.letGo();
    run(1);
    EXPECT_LT(disc.position().y, 0.1f);
}

TEST(PhysicsRuns, RepeatExactly) {
    const auto pour = [] {
        Floor floor;
        Random random(7);
        // The pointers are kept while more bodies are added, so the world must not move its
        // bodies. They are read before the floor goes out of scope.
        std::vector<Body*> discs;
        for (int i = 0; i < 30; ++i)
            discs.push_back(&floor.addDisc({random.range(0.f, 0.3f), 1 + i * 0.4f, 0}, 0.165f, random.rotation()));
        floor.run(3);
        std::vector<Vec3> positions;
        for (const Body* disc : discs)
            positions.push_back(disc->position());
        return positions;
    };
    // Compared without tolerance: the same seed and steps must give the same numbers to the last
    // bit.
    EXPECT_EQ(pour(), pour());
}

} // namespace
} // namespace brinkfall
