#pragma once

#include "game/state/kinds.h"
#include "game/wheels/wheel_prizes.h"

#include <array>
#include <vector>

namespace brinkfall {

/// The pieces that the side games, the level-ups and the big tips have won and that have yet to drop onto the table.
/// Each is stored in the commit of its win, and taken off in the commit that drops it and saves the table with it. So
/// whatever a close or a kill leaves unpaid drops at the next start, and only once.
struct PrizesOwed {
    /// Counters and Tips go to the banks at once, and are never owed.
    static constexpr int firstPiecePrize = indexOf(WheelPrize::Silver);
    static constexpr int piecePrizeCount = indexOf(WheelPrize::Bouncer) + 1 - firstPiecePrize;

    struct Pieces {
        /// Silver Counters, hammers, bulldozers, surges and bouncers.
        std::array<int, piecePrizeCount> wheels{};
        /// Lit charms from the claw, each as its family id times four plus its colour.
        std::vector<int> clawCharms;
        /// Special counters and hammers of the level-ups, each as its kind, and of the big tips, each as its kind plus
        /// the number of kinds.
        std::vector<int> specialCounters;
    };

    void owe(const WheelRow& row);
    void owe(int charmId, CharmColor color);
    void owe(SpecialCounterKind kind, bool ofABigTip);
    /// So many of a wheel's pieces have just dropped: silver Counters of a rain, or one other piece.
    void paid(WheelPrize prize, int count);
    void paid(int charmId, CharmColor color);
    void paid(SpecialCounterKind kind, bool ofABigTip);

    /// Reads what the last run left owed...
    void load();
    /// ...and queues it, once the machine runs.
    void payAtStart();

    Pieces owed;

private:
    void store() const;
    void storePaid() const;

    Pieces lastRun_;
};
inline PrizesOwed _PrizesOwed;

/// Queues a drop of a claw's charm, which is paid when it drops.
void queueClawCharm(int charmId, CharmColor color);
/// Queue drops of a level-up's or a big tip's special counter or hammer, which are paid when they drop.
void queueLevelUpPiece(SpecialCounterKind kind);
void queueBigTipPiece(SpecialCounterKind kind);

} // namespace brinkfall
