#pragma once

#include "game/state/kinds.h"
#include "game/wheels/wheel_prizes.h"

#include <array>
#include <vector>

namespace brinkfall {

/// The pieces that the side games have won and that have yet to drop onto the table. Each is stored in the commit of
/// its win, and taken off in the commit that drops it and saves the table with it. So whatever a close or a kill
/// leaves unpaid drops at the next start, and only once.
struct PrizesOwed {
    /// Counters and Tips go to the banks at once, and are never owed.
    static constexpr int firstPiecePrize = indexOf(WheelPrize::Silver);
    static constexpr int piecePrizeCount = indexOf(WheelPrize::Bouncer) + 1 - firstPiecePrize;

    struct Pieces {
        /// Silver Counters, hammers, bulldozers, surges and bouncers.
        std::array<int, piecePrizeCount> wheels{};
        /// Lit charms from the claw, each as its family id times four plus its colour.
        std::vector<int> clawCharms;
    };

    void owe(const WheelRow& row);
    void owe(int charmId, CharmColor color);
    /// So many of a wheel's pieces have just dropped: silver Counters of a rain, or one other piece.
    void paid(WheelPrize prize, int count);
    void paid(int charmId, CharmColor color);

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

} // namespace brinkfall
