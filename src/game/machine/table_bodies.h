#pragma once

#include "engine/physics/physics_world.h"
#include "game/machine/table_layout.h"

namespace brinkfall {

/// A kinematic body of the table, which follows a Pusher.
struct MovingBody {
    /// `offset` is how far from its place at rest it will be after the next step.
    void moveBy(Vec3 offset) const { body->moveTo(rest + offset); }

    Body* body;
    Vec3 rest;
};

/// The table's layout as rigid bodies. Pairs are left, then right.
struct TableBodies {
    explicit TableBodies(bool stockContacts = false);

    /// A piece's body, switched off.
    Body& addPiece(table::DiscSize size, Node* node = nullptr);

    PhysicsWorld world;
    Body* bed;
    Body* underBox;
    MovingBody plate;
    std::array<MovingBody, 2> walls;
    std::array<MovingBody, 2> posts;
    Body* chute;
    std::array<Body*, 2> ramps;
    std::vector<Body*> studs;
    std::array<std::array<Body*, table::pinsPerStrip>, 2> pins;

private:
    Body& addBlock(table::Block block, float friction, Motion motion = Motion::Static);
    Body& addSlope(Vec3 head, Vec3 foot, float width);
    Body& addPin(Vec3 centre);
    void addCabinet();
    void addBoard();
    void addBoosters();
};

} // namespace brinkfall
