#pragma once

#include "game/machine/coin_script.h"

#include <vector>

namespace brinkfall {

/// The table zone: knows which pieces lie on the table, greets those that land, and shakes them.
struct CoinVerifier {
    /// `force` is 1, 2 or 3.
    void Shake(int force);

    void pieceEntered(CoinScript& piece);
    void pieceLeft(CoinScript& piece);

    std::vector<CoinScript*> coinObjects;

private:
    void landHeavily(CoinScript& piece);
};

} // namespace brinkfall
