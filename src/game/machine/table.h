#pragma once

#include "engine/core/random.h"
#include "game/machine/coin_script.h"
#include "game/machine/piece_models.h"
#include "game/machine/scoring.h"
#include "game/machine/table_bodies.h"

#include <deque>

namespace brinkfall {

class HitBox;
struct CabinetView;
struct PinScript;

/// A scale tunable, kept to what still makes a body.
inline float usableScale(float scale) {
    return std::clamp(scale, 0.1f, 3.f);
}

/// The table in the scene: it owns the bodies and the pieces, steps them, and tells the machine what they meet.
class Table : Pinned {
public:
    /// Where a pointer picks a pin for the pin lighter.
    struct PinTarget {
        HitBox* box;
        PinScript* pin;
    };

    explicit Table(CabinetView& view);

    /// Builds one more piece, switched off.
    CoinScript& addPiece(PieceKind kind);
    /// One physics step, unless the machine is paused.
    void step();

    TableBodies bodies;
    PieceModels models;
    /// Chance for looks alone, forked from the game's so that a run repeats, without drawing from it, so that the
    /// looks leave every roll of the game as it was.
    Random turns;
    HitBox& glass;
    std::vector<PinTarget> pinTargets;

private:
    void watchZones();
    void watchLandings();
    void watchPins();
    void watchRampsAndPosts();
    void addCollector(table::Block block, CoinCollector collector);

    CabinetView& view_;
    Node& playFieldArea_;
    std::deque<CoinScript> pieces_;
};

} // namespace brinkfall
