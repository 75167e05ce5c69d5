#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "game/state/kinds.h"

#include <optional>

namespace brinkfall {

class Body;
class Node;
enum class CharmColor;
enum class HammerColor;
enum class SpecialCounterKind;

/// One piece of the table. It is built once, keeps its kind, and goes back and forth between its pool and play.
class CoinScript : Pinned {
public:
    /// `look` is a child of `pieceNode`, which follows the body.
    CoinScript(PieceKind pieceKind, Body& body, Node& pieceNode, Node& look);

    bool normalCoin() const { return kind == PieceKind::Counter; }
    bool bigcoin() const { return kind == PieceKind::Giant; }
    bool charm() const { return kind == PieceKind::Charm; }
    bool specialCounter() const { return kind == PieceKind::SpecialCounter; }
    bool b_martillo() const { return kind == PieceKind::Hammer; }

    Vec3 position() const;
    float radius() const;
    /// Switches the piece on, at rest, with the look, size and mass that its kind and identity call for. Its model is
    /// turned about its axis by an amount of its own, so that lying neighbours differ.
    void enter(Vec3 at, Quat rotation);
    void TransformToSilverCounter();
    /// Switches the piece off.
    void Destruir();

    const PieceKind kind;
    Body& rb;
    Node& node;
    Node& look; ///< Carries the model.

    bool alive = false; ///< In play and not yet scored.
    bool silverCoin = false;
    int charmActivado = -1; ///< The charm's family id.
    CharmColor charmColor{};
    std::optional<SpecialCounterKind> specialCounterActivado; ///< Which special counter it is.
    std::optional<HammerColor> martilloActivado;              ///< The hammer's colour.
    bool shaked = false;                                      ///< Its landing has shaken the table.
    bool b_yaSonoAlCaer = false;                              ///< Its landing has sounded.
};

/// The piece that a body belongs to, if any.
CoinScript* pieceOf(const Body& body);

} // namespace brinkfall
