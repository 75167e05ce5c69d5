/*
 * Builds the solids of the machine in one physics world: fixed blocks, slopes and pins, kinematic
 * bodies for the plate and boosters, and, on request, dynamic discs for the pieces. Most side
 * parts are described for the left and mirrored for the right. Kinematic bodies are kept with the
 * position they were built at, from which later offsets are measured. Table relies on the order
 * within the pairs, left before right.
 */
#include "game/machine/table_bodies.h"

namespace brinkfall {
namespace {

using namespace table;

constexpr float pieceFriction = 0.25f;
constexpr float wallFriction = 0.1f;
// Until the tunables set them.
constexpr float bedFriction = 1.25f;
constexpr float plateFriction = 0.55f;

/// The solids are thick and reach into one another, so that there is no slit for a thin disc to find.
constexpr float thick = 1;
// These corners bound the world and also serve as the outer corners of the solids, so the walls
// reach right to its edge.
constexpr Vec3 lowest{cabinetLeft - thick, -thick, -4};
constexpr Vec3 highest{cabinetRight + thick, ceiling, cabinetFront + thick};

// Call this on a body still at its place of rest, because the position is recorded now.
MovingBody moving(Body& body) {
    return {&body, body.position()};
}

} // namespace

TableBodies::TableBodies(bool stockContacts) : world({lowest, highest, stockContacts}) {
    bed = &addBlock({{bedLeft, 0, lowest.z}, table::bed.max}, bedFriction);
    // The centre lies a full depth behind the brink, so the front face is half a depth behind it:
    // 1 for a depth of 2.
    underBox = &world.addBody({.shape = Shape::box(underBoxSize), .position = {middleX, 0, brinkZ - underBoxSize.z}});
    // The plate's body is 0.2 wider on both sides and reaches 0.5 deeper than the plate itself,
    // while its top and its front stay true. The overlap closes the gaps at its edges as it
    // slides.
    const Vec3 sunk{0.2f, 0.5f, 0};
    plate =
        moving(addBlock({plateOrigin + table::plate.min - sunk, plateOrigin + table::plate.max + Vec3(sunk.x, 0, 0)},
                        plateFriction, Motion::Kinematic));
    addCabinet();
    addBoard();
    addBoosters();
}

// Built disabled, so a piece waiting in the pool takes no part in the simulation.
Body& TableBodies::addPiece(DiscSize size, Node* node) {
    return world.addBody({.shape = Shape::disc(size.radius, size.thickness),
                          .motion = Motion::Dynamic,
                          .friction = pieceFriction,
                          .node = node,
                          .enabled = false});
}

Body& TableBodies::addBlock(Block block, float friction, Motion motion) {
    return world.addBody(
        {.shape = Shape::box(block.size()), .motion = motion, .position = block.centre(), .friction = friction});
}

/// A slab whose upper face ends at `foot`, and comes down to it from well beyond `head`.
Body& TableBodies::addSlope(Vec3 head, Vec3 foot, float width) {
    constexpr float depth = 0.4f;
    // The extra depth lengthens the slab beyond the head alone, since it is placed from the foot.
    // For a head and foot 2 apart it is 2.4 long, and its centre lies 1.2 back up the slope and
    // 0.2 below the surface.
    const float length = glm::distance(head, foot) + depth;
    const Vec3 down = glm::normalize(foot - head);
    // Head and foot must not lie straight above one another: the cross product would be zero and
    // have no direction. The order down, up, across used below is right-handed, as quat_cast needs
    // a pure rotation.
    const Vec3 across = glm::normalize(glm::cross(down, Vec3(0, 1, 0)));
    const Vec3 up = glm::cross(across, down);
    return world.addBody({.shape = Shape::box({length, depth, width}),
                          .position = foot - down * (length / 2) - up * (depth / 2),
                          .rotation = glm::quat_cast(glm::mat3(down, up, across)),
                          .friction = wallFriction});
}

Body& TableBodies::addPin(Vec3 centre) {
    return world.addBody({.shape = Shape::disc(pinSize.radius, pinSize.thickness),
                          .position = centre,
                          .friction = wallFriction,
                          .bounciness = pinBounciness});
}

void TableBodies::addCabinet() {
    const Block outerWall{lowest, {cabinetLeft, ceiling, highest.z}};
    const Block bedWall{{lowest.x, lowest.y, glassZ}, {bedLeft, ceiling, sideWallEnd}};
    // Behind the glass the side is filled in to the bed's edge just up to the foot of the ramp,
    // which leaves the space above it free for falling pieces.
    const Block slotWall{lowest, {bedLeft, rampFoot.y, glassZ}};
    for (const Block& block : {outerWall, bedWall, slotWall}) {
        addBlock(block, wallFriction);
        addBlock(mirrored(block), wallFriction);
    }
    addBlock({{lowest.x, lowest.y, cabinetFront}, highest}, wallFriction);
}

void TableBodies::addBoard() {
    constexpr float glassThickness = 0.2f;
    const Vec3 chuteToe{middleX, chuteToeY, boardZ + chuteDepth};
    addBlock({lowest, {highest.x, ceiling, boardZ}}, wallFriction);
    addBlock({{lowest.x, glassBottom, glassZ}, {highest.x, ceiling, glassZ + glassThickness}}, wallFriction);
    // The head is as far above the toe as it is behind it, so the chute falls at 45 degrees,
    // starting at the board.
    chute = &addSlope(chuteToe + Vec3(0, chuteDepth, -chuteDepth), chuteToe, cabinetRight - cabinetLeft);
    addBlock({lowest, {highest.x, chuteToe.y, chuteToe.z}}, wallFriction); // The scraper.

    // Left first: the handlers in Table push inward by index, so swapping the two would drive
    // pieces outward.
    ramps = {&addSlope(rampHead, rampFoot, thick), &addSlope(mirrored(rampHead), mirrored(rampFoot), thick)};
    for (int strip = 1; strip <= 2; ++strip)
        for (int i = 0; i < pinsPerStrip; ++i)
            pins[strip - 1][i] = &addPin(pinPosition(strip, i));
    for (const Vec3 centre : table::studs)
        studs.push_back(&addPin(centre));
}

void TableBodies::addBoosters() {
    // Walls and posts are built sunk by boosterTravel. An offset of zero leaves them down, and one
    // of boosterTravel upwards brings them to their full height.
    const Vec3 lowered{0, -boosterTravel, 0};
    const Block wall{boosterWall.min + lowered, boosterWall.max + lowered};
    walls = {moving(addBlock(wall, wallFriction, Motion::Kinematic)),
             moving(addBlock(mirrored(wall), wallFriction, Motion::Kinematic))};
    // A disc's axis points along z, which suits the pins facing the glass. A post is turned by 90
    // degrees about x to stand upright.
    const auto addPost = [&](Vec3 centre) {
        return moving(world.addBody({.shape = Shape::disc(postSize.radius, postSize.thickness),
                                     .motion = Motion::Kinematic,
                                     .position = centre + lowered,
                                     .rotation = fromEuler({90, 0, 0}),
                                     .friction = wallFriction}));
    };
    posts = {addPost(postCentre), addPost(mirrored(postCentre))};
}

} // namespace brinkfall
