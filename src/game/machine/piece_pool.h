#pragma once

#include "game/machine/coin_script.h"

#include <vector>

namespace brinkfall {

/// Every piece is built while the game loads, and is from then on either free or in play. The table owns them.
struct PiecePool {
    using Pieces = std::vector<CoinScript*>;

    /// Fills the pools in five batches, which take the loading bar to its end.
    void InstanceNewCoins();
    bool hasFree(PieceKind kind);
    /// Takes the first free piece of a kind, or none if all are in play. The taker gives it its identity and calls
    /// `enter`.
    CoinScript* GetFreeCoin(PieceKind kind = PieceKind::Counter);
    /// Gives a piece back, once however often it is asked. The caller switches it off.
    void Reincorporar(CoinScript& piece);
    Pieces& freeList(PieceKind kind);
    /// Switches every piece off and forgets them all.
    void clear();

    int _PRELOAD_COINS = 400;
    int gigantCounterBank = 30;
    int charmsBank = 50;
    int specialCounterBank = 50;
    int martillosBank = 50; ///< Hammers.

    Pieces freeCoins;
    Pieces freeBigCoins;
    Pieces freeCharms;
    Pieces freeSpecialCounters;
    Pieces freeMartillos;
    Pieces ingameCoins;
};
inline PiecePool _Pool;

} // namespace brinkfall
