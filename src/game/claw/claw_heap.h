#pragma once

#include "engine/physics/physics_world.h"
#include "game/machine/piece_models.h"
#include "game/state/kinds.h"

#include <string>
#include <string_view>

namespace brinkfall {

/// One piece in the case.
struct ClawSlot {
    Node& node; ///< Off once the piece is won.
    Node& halo; ///< The shining rim of a lit piece.
    Body& body; ///< Off while the claw holds it, too.
    Vec3 startPosition;
    Quat startRotation;

    int charmId = 0;
    CharmColor color = CharmColor::Blue;
    bool lit = false; ///< The player owns this charm in this colour, so winning the piece wins another.
    int code = 0;     ///< Which of the 48 pairs of family and colour was dealt.
    std::string name; ///< What it was dealt as, or "capturado" once it went down the chute.
};

/// The colour as the charm records spell it.
std::string_view CharmColorName(CharmColor color);
/// A dealt slot's name: charm id, colour index, lit or dark and table code, as in "12,3,Apagado,43".
std::string ClawSlotName(int charmId, CharmColor color, bool lit, int code);

/// Whether a piece lies within `offset` of the grip along x and along z.
bool charmAgarrable(const ClawSlot& slot, Vec3 grip, float offset);

/// How near to the grip a piece must be.
struct GrabReach {
    float distance;
    float offset; ///< Along x, and along z.
};

/// The charms in the case, and the physics that they lie in.
class ClawHeap : Pinned {
public:
    explicit ClawHeap(Node& charmsParent);

    /// Draws a charm for every slot, from a pool that holds each charm twice, and lets them fall into the case.
    void deal(float mass);
    /// Takes every piece out of play.
    void rest(float mass);
    void setLit(ClawSlot& slot, bool lit) const;
    void shuffle(float mass);
    void step(float seconds) { world_.step(seconds); }

    bool hasPieceWithin(float distance, Vec3 grip) const;
    /// The piece right under the grip if it is in reach, or else the nearest one that is, if any.
    ClawSlot* pieceToGrab(Vec3 grip, GrabReach reach);
    /// The highest piece that is still in the case.
    ClawSlot& topmost();
    /// The height of the first thing under a point.
    float surfaceUnder(Vec3 point) const;

    std::vector<ClawSlot> slots;
    /// Called for a piece that has fallen down the chute and left the case.
    std::function<void(const ClawSlot&)> onCapture;

private:
    void addWalls();
    void addSlots(Node& parent);
    std::optional<RayHit> castDown(Vec3 from) const;

    PhysicsWorld world_;
    PieceModels models_;
};

} // namespace brinkfall
