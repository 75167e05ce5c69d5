/*
 * Builds the case with its heap of pieces, deals charms onto them and answers the claw's questions
 * about what lies where. Construction puts up the walls, makes a fixed set of slots that start
 * disabled, and sets a zone under the chute that reports captured pieces. A deal then puts a charm
 * on each slot and drops it from its stored start place, while shuffling and grabbing pass over
 * pieces whose body is off. Each piece's body points back to its slot, which is how a ray hit or a
 * zone entry finds its piece.
 */
#include "game/claw/claw_heap.h"

#include "engine/scene/shapes.h"
#include "game/charms/charms.h"
#include "game/claw/claw_layout.h"
#include "game/kit/scenery.h"
#include "game/kit/theme.h"
#include "game/machine/table_layout.h"
#include "game/state/services.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

using namespace claw;

constexpr int dealtCharmIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
constexpr int copiesInPool = 2;

constexpr float weakestKick = 190;
constexpr float strongestKick = 290;
constexpr int narrowestBlast = 60;
constexpr int widestBlast = 89;
constexpr float blastLift = 60;

constexpr Color darkTint = rgb(0xE2DAF2);

/// Where pieces are heaped up, as x and z. The floor between the mounds stays thin, so that aim matters.
constexpr Vec2 mounds[] = {{-1.3f, -1.65f}, {1.35f, -1.45f}, {-0.95f, 0.75f}};

struct DealtCharm {
    int id;
    CharmColor color;
    int code;
};

// The code restarts with each copy, so both copies of a pair share one. It is the id's index times
// four plus the colour: id 12 stands at index 10, so with colour 3 it gets 10 * 4 + 3 = 43.
std::vector<DealtCharm> fullPool() {
    std::vector<DealtCharm> pool;
    for (int copy = 0; copy < copiesInPool; ++copy)
        for (int code = 0; const int id : dealtCharmIds)
            for (int color = 0; color < charmColorCount; ++color)
                pool.push_back({id, CharmColor(color), code++});
    return pool;
}

// Walls are added without an owner, so a caller that may meet one has to test the result, as
// pieceToGrab does.
ClawSlot* slotOf(const Body& body) {
    return static_cast<ClawSlot*>(body.owner);
}

// A piece whose body is off is out of reach wherever its node stands. The distance runs to the
// piece's centre, and the offset can narrow the reach further along x and z.
bool isInReach(const ClawSlot& slot, Vec3 grip, GrabReach reach) {
    return slot.body.enabled() && glm::distance(slot.body.position(), grip) <= reach.distance &&
           charmAgarrable(slot, grip, reach.offset);
}

} // namespace

// Height plays no part, and a gap equal to the offset still counts.
bool charmAgarrable(const ClawSlot& slot, Vec3 grip, float offset) {
    const Vec3 gap = glm::abs(slot.body.position() - grip);
    return gap.x <= offset && gap.z <= offset;
}

std::string_view CharmColorName(CharmColor color) {
    return wireText(color);
}

std::string ClawSlotName(int charmId, CharmColor color, bool lit, int code) {
    return fmt::format("{},{},{},{}", charmId, indexOf(color), lit ? "Prendido" : "Apagado", code);
}

ClawHeap::ClawHeap(Node& charmsParent) : world_({.min = caseMin - 4.f, .max = caseMax + 4.f}) {
    addWalls();
    addSlots(charmsParent);
    // The zone begins 0.6 below the floor, so a piece has dropped well into the chute before it
    // counts as won.
    world_.addZone({chuteLeft, floorY - 4, chuteBack}, {caseMax.x, floorY - 0.6f, caseMax.z}).onEnter =
        [this](Body& body) {
            ClawSlot& slot = *slotOf(body);
            slot.node.active = false;
            slot.name = "capturado";
            // Off before the callback runs, so grabs and shuffles already pass the piece over when
            // onCapture sees it. Its charm and colour are kept for the callback to read.
            body.setEnabled(false);
            if (onCapture)
                onCapture(slot);
        };
}

void ClawHeap::addWalls() {
    const auto addBlock = [this](Vec3 min, Vec3 max, float friction) {
        world_.addBody({.shape = Shape::box(max - min), .position = (min + max) / 2.f, .friction = friction});
    };
    const Vec3 low = caseMin - 2.f;
    const Vec3 high = caseMax + 2.f;
    constexpr float felt = 1;
    constexpr float glass = 0.1f;
    // Two slabs form an L and leave the front right corner, x above 1 and z above 0.5, open as the
    // chute.
    addBlock(low, {chuteLeft, floorY, high.z}, felt);
    addBlock({chuteLeft, low.y, low.z}, {high.x, floorY, chuteBack}, felt);
    addBlock(low, {caseMin.x, high.y, high.z}, glass);
    addBlock(low, {high.x, high.y, caseMin.z}, glass);
    addBlock({caseMax.x, low.y, low.z}, high, glass);
    addBlock({low.x, low.y, caseMax.z}, high, glass);

    // The chute's walls go on unseen to the roof: no shuffle throws a piece in, and only a carried one passes them.
    constexpr float wall = 0.2f;
    addBlock({chuteLeft - wall, floorY, chuteBack - wall}, {chuteLeft, high.y, high.z}, glass);
    addBlock({chuteLeft, floorY, chuteBack - wall}, {high.x, high.y, chuteBack}, glass);
}

void ClawHeap::addSlots(Node& parent) {
    // Each mound is poured from a spiral that narrows as it rises.
    constexpr float spiralTurn = 2.4f;
    constexpr float spiralRadius = 0.72f;
    constexpr float spiralRise = 0.27f;
    // A charm's own proportions, a little thinner than the piece's body.
    const float scale = pieceRadius / table::charmSize.radius;
    const SharedMesh haloShape =
        share(torus(table::charmSize.radius, 0.012f, 18, 4).scale({1, 3.4f, 1}).turn({90, 0, 0}));
    Random jitter;

    // Bodies keep pointers into this vector, so it must not reallocate: the full count is reserved
    // first, and slots must not be added or reordered later.
    slots.reserve(pieceCount);
    for (int i = 0; i < pieceCount; ++i) {
        // Pieces go to the three mounds in turn, and `turn` counts the layers: pieces 0, 1 and 2
        // are in layer 0, and piece 39 is in layer 13.
        const Vec2 mound = mounds[i % std::ssize(mounds)];
        const float turn = float(i / std::ssize(mounds));
        // The radius shrinks with the square of i: piece 0 starts on a radius of 0.72 at height
        // 7.55, piece 39 on one of about 0.04 at height 11.06.
        const Vec2 spot = mound + Vec2(std::cos(turn * spiralTurn), 0.7f * std::sin(turn * spiralTurn)) * spiralRadius *
                                      (1 - float(i * i) / (pieceCount * pieceCount));
        const Vec3 position{spot.x, floorY + 0.4f + spiralRise * turn, spot.y};
        // Leaning back, so that most come to rest with their picture upright and toward the player.
        const Quat rotation = fromEuler({jitter.range(-70.f, -55.f), 0, jitter.range(-25.f, 25.f)});

        Node& node = parent.add(position);
        node.scale = Vec3(scale);
        Node& halo = node.add(haloShape, materials::neon(palette::bulb));
        Body& body = world_.addBody({.shape = Shape::disc(pieceRadius, pieceThickness),
                                     .motion = Motion::Dynamic,
                                     .friction = 0.55f,
                                     .angularDamping = 0.6f,
                                     .node = &node,
                                     .enabled = false});
        // Place and tilt are drawn once and kept in the slot, so each deal pours from the same
        // starts and only the charms differ.
        body.owner = &slots.emplace_back(ClawSlot{node, halo, body, position, rotation});
    }
}

void ClawHeap::rest(float mass) {
    for (ClawSlot& slot : slots) {
        slot.body.setEnabled(false);
        slot.body.setMass(mass);
        slot.node.active = false;
    }
}

void ClawHeap::deal(float mass) {
    rest(mass);

    std::vector<DealtCharm> pool = fullPool();
    for (ClawSlot& slot : slots) {
        // Nothing drawn goes back, so at most two pieces share a charm and colour. The upper end
        // of the range is exclusive, and 96 entries for 40 slots keep the pool from running dry.
        const auto drawn = pool.begin() + rng().range(0, int(pool.size()));
        slot.charmId = drawn->id;
        slot.color = drawn->color;
        slot.code = drawn->code;
        pool.erase(drawn);
        // Charm ids count from 1, the records from 0.
        setLit(slot, _Charm.actualCharmsLevel.at(slot.charmId - 1).color[indexOf(slot.color)] >= 1);

        slot.node.active = true;
        // Placed before it is switched on, so that it joins the simulation at its start and not
        // where it last lay.
        slot.body.place(slot.startPosition, slot.startRotation);
        slot.body.setEnabled(true);
    }
}

// Flag, name and look change together, since the name spells out the lit state. The lesson also
// calls this, to light a piece whatever the player owns.
void ClawHeap::setLit(ClawSlot& slot, bool lit) const {
    slot.lit = lit;
    slot.name = ClawSlotName(slot.charmId, slot.color, lit, slot.code);
    models_.dressPrize(slot.node, slot.charmId, slot.color);
    slot.node.material.color = lit ? white : darkTint;
    slot.node.material.glow = lit ? 1 : 0.45f;
    slot.halo.active = lit;
}

void ClawHeap::shuffle(float mass) {
    const auto either = [](float most) { return rng().range(-most, most); };
    for (ClawSlot& slot : slots) {
        Body& body = slot.body;
        if (!body.enabled())
            continue;
        // The force grows with the mass, so that heavier pieces are not thrown less: a mass of 1
        // gives 190 to 290, a mass of 2 gives 380 to 580.
        const float force = rng().range(mass * weakestKick, mass * strongestKick);
        body.addExplosionForce(force, body.position(), float(rng().range(narrowestBlast, widestBlast + 1)), blastLift);
        // The kick alone is straight up, and would let every piece fall back where it lay.
        body.setVelocity(body.velocity() + Vec3(either(1.5f), 0, either(1.5f)), {either(4), either(2), either(4)});
    }
}

// A gap along one axis cannot exceed the whole distance, so passing the distance as the offset too
// leaves it as the only real limit.
bool ClawHeap::hasPieceWithin(float distance, Vec3 grip) const {
    return std::ranges::any_of(slots, [&](const ClawSlot& slot) {
        return isInReach(slot, grip, {distance, distance});
    });
}

// The ray goes first because the piece under the grip need not have the nearest centre. A miss, a
// wall or a piece out of reach leads on to the search, where a tie keeps the earlier slot and
// nothing in reach gives null.
ClawSlot* ClawHeap::pieceToGrab(Vec3 grip, GrabReach reach) {
    if (const auto hit = castDown(grip))
        if (ClawSlot* under = slotOf(*hit->body); under && isInReach(*under, grip, reach))
            return under;

    const auto distanceTo = [grip](const ClawSlot& slot) { return glm::distance(slot.body.position(), grip); };
    ClawSlot* nearest = nullptr;
    for (ClawSlot& slot : slots)
        if (isInReach(slot, grip, reach) && (!nearest || distanceTo(slot) < distanceTo(*nearest)))
            nearest = &slot;
    return nearest;
}

ClawSlot& ClawHeap::topmost() {
    // Those that were won lie under the floor.
    return *std::ranges::max_element(slots, {}, [](const ClawSlot& slot) { return slot.node.position.y; });
}

// Over the open chute there may be nothing to hit, and the floor's height stands in.
float ClawHeap::surfaceUnder(Vec3 point) const {
    const auto hit = castDown(point);
    return hit ? hit->point.y : floorY;
}

std::optional<RayHit> ClawHeap::castDown(Vec3 from) const {
    // The ray is as long as the case is high, 14.3 - 7.15 = 7.15, so from any point inside it gets
    // down to floor level.
    return world_.cast({from, {0, -1, 0}}, caseMax.y - floorY);
}

} // namespace brinkfall
