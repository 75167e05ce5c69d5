#pragma once

#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/machine/table.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "support/journey.h"

#include <map>

namespace brinkfall {

/// The real machine with nothing to interrupt it: no level-ups, side games or timed offers, and no frames to animate.
/// While it runs, it fails the test if a piece jams, sinks in or leaves the cabinet.
class TableRig : public Journey {
protected:
    /// The lowest level index at which the pins work.
    static constexpr int pinLevel = 2;

    /// With the first heap on the table, unless `more` holds a snapshot.
    void open(int level = pinLevel, const StoredValues& more = {});
    void openEmpty(int level = pinLevel) { open(level, {{"gamePhysics", ""}}); }

    void run(float seconds);
    /// Taps steadily, anywhere from `minX` to `maxX`, for so long or until `isDone`. Returns the seconds played.
    float play(float seconds, float minX = 4, float maxX = 7, const std::function<bool()>& isDone = {});
    /// Lays the bed full, as steady play leaves it.
    void fillTable();
    CoinScript& layCounter(Vec3 at);

    static CoinScript& newest() { return *_Pool.ingameCoins.back(); }
    static int inPlay() { return int(_Pool.ingameCoins.size()); }
    static int won() { return machine().piecesWon; }
    static int lost() { return machine().monedasFalladas; }

    float tapInterval = 0.6f;

private:
    void inspect();

    Random aim_;
    int steps_ = 0;
    std::map<const CoinScript*, int> stepsAloft_;
};

} // namespace brinkfall
