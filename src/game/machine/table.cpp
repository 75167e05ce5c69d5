/*
 * Wires the physics of the table to the game. The constructor hangs handlers on zones, surfaces,
 * pins, ramps and posts, and from then on step() drives everything: it moves the pusher and the
 * boosters, carries their bodies along and steps the world, whose contacts and zones call the
 * handlers. These slow, scatter or push pieces, play sounds and report to the machine. The
 * machine's pins must exist before a Table is built, since the handlers keep references to them.
 */
#include "game/machine/table.h"
#include "game/machine/scene_helpers.h"

#include "engine/scene/hit_box.h"
#include "engine/scene/scene.h"
#include "game/audio/sound_player.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

constexpr Vec3 pinTargetSize{0.5f, 0.26f, 0.02f};
constexpr float restingSpeed = 0.01f;
constexpr float slowestRoll = 0.03f;
/// No pin is perfectly true: a Counter that strikes it or rests on it slips up to this fast to one side. So no two
/// fall alike, and none stays balanced.
constexpr float pinScatter = 0.1f;

/// The chute is padded: it lets a Counter go no faster than this, which then stays on the plate instead of skidding
/// off.
constexpr float chuteSpeed = 0.9f;

/// A handler of bodies that sees only the pieces in play.
auto forPieces(auto handle) {
    // The null test comes first because a body need not belong to a piece, and a piece out of play
    // is passed over.
    return [handle](Body& body) {
        if (CoinScript* piece = pieceOf(body); piece && piece->alive)
            handle(*piece);
    };
}

bool rings(const CoinScript& piece) {
    return piece.normalCoin() || piece.specialCounter();
}

// Adds to the velocity and hands the spin back unchanged, so a falling piece keeps its motion and
// just drifts aside.
void scatter(CoinScript& piece) {
    const Vec3 sideways{rng().range(-pinScatter, pinScatter), 0, 0};
    piece.rb.setVelocity(piece.rb.velocity() + sideways, piece.rb.angularVelocity());
}

/// The solver knows no rolling friction, so a piece on its edge would creep on for ever.
void stopSlowRoll(CoinScript& piece) {
    // The local z axis is the disc's own axis, so a y near 0 means that the piece stands on its
    // rim. The limit of 0.01 allows a lean of about 0.6 degrees; a flat piece gives 1.
    const bool isOnEdge = std::abs((piece.rb.rotation() * Vec3(0, 0, 1)).y) < 0.01f;
    if (isOnEdge && glm::length(piece.rb.velocity()) < slowestRoll)
        piece.rb.setVelocity(Vec3(0));
}

void brake(CoinScript& piece) {
    if (const float speed = glm::length(piece.rb.velocity()); speed > chuteSpeed)
        piece.rb.setVelocity(piece.rb.velocity() * (chuteSpeed / speed),
                             piece.rb.angularVelocity() * (chuteSpeed / speed));
}

void tapOnMetal(Body&) {
    _Sound.PlayOneShot(Sound::PinTap);
}

// The offset is counted from the place of rest, not from the last step, so repeated steps add up
// no error.
void follow(Node& node, std::span<const MovingBody> bodies, Vec3 offset) {
    node.stepTo(offset, noRotation);
    for (const MovingBody& body : bodies)
        body.moveBy(offset);
}

/// A coin clinks on its first landing only.
void SonidoCamaMonedas(CoinScript& piece) {
    // The flag is touched only for pieces that ring, and it is shared by the surfaces: a coin that
    // clinked on the plate stays silent on the bed.
    if (rings(piece) && !std::exchange(piece.b_yaSonoAlCaer, true))
        _Sound.PlayOneShot(coinClink(rng().range(0, coinClinkCount)));
}

} // namespace

// Members are initialised in the order of the class, where glass comes before view_. Its
// initialiser must therefore use the parameter, as view_ is not bound yet.
Table::Table(CabinetView& view)
    : turns(Random(rng()).next()),
      glass(view.scene.root.add<HitBox>("glass", table::tapGlass.centre(), table::tapGlass.size())), view_(view),
      playFieldArea_(view.scene.root.add()) {
    // The glass and the pin targets share the pointer through b_enablePinTouch: while a pin is to
    // be picked, the glass takes no tap.
    glass.takesPointer = [] {
        return ScreenRay::isListening() && Estatica.b_game_is_ready_and_loaded && !machine().b_enablePinTouch;
    };
    watchZones();
    watchLandings();
    watchPins();
    watchRampsAndPosts();
}

CoinScript& Table::addPiece(PieceKind kind) {
    Node& node = playFieldArea_.add();
    // A deque never moves its elements when it grows at the end, so references handed out earlier
    // stay valid.
    return pieces_.emplace_back(kind, bodies.addPiece(table::counterSize, &node), node, node.add());
}

void Table::step() {
    if (Estatica.pause_physics)
        return;
    MachineScript& owner = machine();
    // The movers go first, then their nodes and bodies, and the world last, so that contacts are
    // solved against this step's positions.
    for (Pusher* mover : {&owner.pusher, &owner.muro1, &owner.bouncer1})
        mover->step();
    // The pusher's position is taken relative to plateOrigin, while those of the walls and posts
    // serve directly as offsets from their lowered place.
    follow(view_.plate, {&bodies.plate, 1}, owner.pusher.actualPosition - table::plateOrigin);
    follow(view_.walls, bodies.walls, owner.muro1.actualPosition);
    follow(view_.bouncerPosts, bodies.posts, owner.bouncer1.actualPosition);
    bodies.world.step(fixedStep);
}

void Table::watchZones() {
    Zone& onTable = bodies.world.addZone(table::tableZone.min, table::tableZone.max);
    onTable.onEnter = forPieces([](CoinScript& piece) { machine().coinVerifier.pieceEntered(piece); });
    // Not wrapped in forPieces, so a piece that is no longer alive when it leaves is still
    // reported. The pointer is used unchecked: the bodies that leave this zone must belong to
    // pieces.
    onTable.onLeave = [](Body& body) { machine().coinVerifier.pieceLeft(*pieceOf(body)); };
    addCollector(table::tray, CoinCollector::Frente);
    addCollector(table::gutter, CoinCollector::Lado);
    addCollector(mirrored(table::gutter), CoinCollector::Lado);
}

void Table::addCollector(table::Block block, CoinCollector collector) {
    bodies.world.addZone(block.min, block.max).onEnter =
        forPieces([collector](CoinScript& piece) { machine().DestroyCoin(piece, collector); });
}

void Table::watchLandings() {
    bodies.bed->onContactStay = forPieces(stopSlowRoll);
    bodies.chute->onContactBegin = forPieces(CollisionSoundScript{PieceKind::Hammer, Sound::PinTap});
    bodies.chute->onContactStay = forPieces(brake);
    bodies.world.addZone(table::plateZone.min, table::plateZone.max).onEnter = forPieces([](CoinScript& piece) {
        if (rings(piece))
            _Sound.PlayOneShot(Sound::PlateTouch);
    });
    for (Body* surface : {bodies.bed, bodies.plate.body, bodies.walls[0].body, bodies.walls[1].body})
        surface->onContactBegin = forPieces(SonidoCamaMonedas);
}

void Table::watchPins() {
    for (Body* stud : bodies.studs) {
        stud->onContactBegin = forPieces([](CoinScript& piece) {
            scatter(piece);
            tapOnMetal(piece.rb);
        });
        // A moving piece got its slip at first contact. One that has nearly stopped is nudged
        // again until it falls off.
        stud->onContactStay = forPieces([](CoinScript& piece) {
            if (glm::length(piece.rb.velocity()) < restingSpeed)
                scatter(piece);
        });
    }
    for (int strip = 1; strip <= 2; ++strip)
        for (PinScript& pin : machine().pinsOf(strip)) {
            // Strips count from 1 and the array from 0. The pin's index ties it to its body.
            Body& body = *bodies.pins[strip - 1][pin.index];
            body.onContactBegin = forPieces([&pin](CoinScript& piece) {
                scatter(piece);
                pin.knock();
            });
            body.onContactStay = forPieces([&pin](CoinScript& piece) {
                if (glm::length(piece.rb.velocity()) >= restingSpeed)
                    return;
                scatter(piece);
                // Normalising leaves the direction away from the pin, so pinForce alone sets the
                // strength. The switch turns off this push but not the slip.
                if (Estatica.b_FuncionaPines)
                    piece.rb.addForce(glm::normalize(piece.position() - pin.position()) * machine().pinForce);
            });

            HitBox& target = view_.scene.root.add<HitBox>("pin", pin.position(), pinTargetSize);
            // A lit pin takes no pointer, so it cannot be picked twice.
            target.takesPointer = [&pin] {
                return ScreenRay::isListening() && machine().b_enablePinTouch && !pin.ledOn;
            };
            pinTargets.push_back({&target, &pin});
        }
}

void Table::watchRampsAndPosts() {
    for (int side = 0; side < 2; ++side) {
        Body& ramp = *bodies.ramps[side];
        // Side 0 is the left one, where inward is +x. This relies on TableBodies storing the left
        // ramp first and its mirror second.
        const Vec3 inward{side == 0 ? 1 : -1, 0, 0};
        ramp.onContactBegin = tapOnMetal;
        ramp.onContactStay = forPieces([inward](CoinScript& piece) {
            if (Estatica.b_FuncionaPines)
                piece.rb.addForce(inward * _Wall._RAMP_STR);
        });

        Body& post = *bodies.posts[side].body;
        post.onContactBegin = tapOnMetal;
        post.onContactStay = forPieces([&post](CoinScript& piece) {
            // The push starts from the post's axis at bed height, so it grows with distance and
            // lifts pieces that are higher up. A piece 0.3 to the side and 0.1 above the bed gets
            // 0.6 sideways and 0.2 upwards at a strength of 2.
            const Vec3 axisPosition{post.position().x, table::bedTop, post.position().z};
            const bool isAboveBed = piece.position().y > table::bedTop;
            if (Estatica.b_FuncionaPines && isAboveBed)
                piece.rb.addImpulse((piece.position() - axisPosition) * _Bouncer._BOUNCER_STR);
        });
    }
}

} // namespace brinkfall
