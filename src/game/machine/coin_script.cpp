/*
 * Turns a pooled piece into one in play and back. `enter` reads the piece's kind and identity
 * fields to choose its model, scale, size and mass, so a caller must fill those fields first.
 * `Destruir` only switches the piece off and leaves its identity as it was.
 */
#include "game/machine/coin_script.h"

#include "game/charms/charms.h"
#include "game/machine/machine_script.h"
#include "game/machine/table.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/estatica.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

table::DiscSize modelSize(PieceKind kind) {
    switch (kind) {
    case PieceKind::Giant: return table::giantSize;
    case PieceKind::Charm: return table::charmSize;
    case PieceKind::Hammer: return table::hammerSize;
    default: return table::counterSize;
    }
}

float massOf(PieceKind kind) {
    switch (kind) {
    case PieceKind::Giant: return _Bigcounter._BIG_COUNTER_MASS;
    case PieceKind::Charm: return _Charm._CHARM_MASS;
    case PieceKind::Hammer: return _Martillos._HAMMER_MASS;
    default: return _Gameplay._COIN_MASS;
    }
}

// Only special counters have fixed scales: 1 for the Counter kind, specialCounterScale for the
// others. Giants, charms and hammers follow the tuned coin scale too.
float scaleOf(const CoinScript& piece) {
    if (!piece.specialCounter())
        return usableScale(_Gameplay._COIN_SCALE);
    return piece.specialCounterActivado == SpecialCounterKind::Counter ? 1 : table::specialCounterScale;
}

// A special counter or hammer without its identity set makes `value` throw.
void dress(const CoinScript& piece) {
    const PieceModels& models = machine().physicalTable->models;
    switch (piece.kind) {
    case PieceKind::Counter: return models.dressCounter(piece.look, piece.silverCoin);
    case PieceKind::Giant: return models.dressGiant(piece.look);
    case PieceKind::Charm: return models.dressCharm(piece.look, piece.charmActivado, piece.charmColor);
    case PieceKind::SpecialCounter: return models.dressSpecial(piece.look, piece.specialCounterActivado.value());
    case PieceKind::Hammer: return models.dressHammer(piece.look, piece.martilloActivado.value());
    }
}

} // namespace

CoinScript::CoinScript(PieceKind pieceKind, Body& body, Node& pieceNode, Node& pieceLook)
    : kind(pieceKind), rb(body), node(pieceNode), look(pieceLook) {
    // Lets pieceOf find the piece from its body, so the piece must keep its address.
    rb.owner = this;
    node.active = false;
}

Vec3 CoinScript::position() const {
    return rb.position();
}

float CoinScript::radius() const {
    return modelSize(kind).radius * scaleOf(*this);
}

void CoinScript::enter(Vec3 at, Quat rotation) {
    const float scale = scaleOf(*this);
    dress(*this);
    // A disc is round about its axis, so the turn is left out of the body, whose motion it would only perturb. Other
    // pieces keep their faces upright, so that a special counter's sign reads as it lies.
    const float turn = kind == PieceKind::Counter ? machine().physicalTable->turns.range(0.f, 2 * pi) : 0.f;
    look.rotation = glm::angleAxis(turn, Vec3(0, 0, 1));
    node.scale = Vec3(scale);
    node.active = true;
    // `radius` already includes the scale, while the thickness is scaled here.
    rb.setShape(Shape::disc(radius(), modelSize(kind).thickness * scale));
    rb.setMass(massOf(kind));
    rb.place(at, rotation);
    // Enabled last, so the body does not take part with the shape, mass or place of its former
    // use.
    rb.setEnabled(true);
    machine().saveTableAtFrameEnd();
}

void CoinScript::TransformToSilverCounter() {
    // Set first, because `dress` reads it.
    silverCoin = true;
    dress(*this);
}

void CoinScript::Destruir() {
    alive = false;
    node.active = false;
    rb.setEnabled(false);
}

CoinScript* pieceOf(const Body& body) {
    // The cast is unchecked: an owner must be a CoinScript, or null, which gives null.
    return static_cast<CoinScript*>(body.owner);
}

} // namespace brinkfall
