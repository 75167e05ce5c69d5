#pragma once

#include "game/machine/coin_script.h"

#include <array>
#include <vector>

namespace brinkfall {

/// Every piece is built while the game loads, and is from then on either free or in play. The table owns them.
struct PiecePool {
    using Pieces = std::vector<CoinScript*>;
    /// No pool is larger, whatever a remote value asks for.
    static constexpr int largest = 2000;

    /// Fills the pools in five batches, which take the loading bar to its end.
    void InstanceNewCoins();
    /// Builds one more free piece of a kind, unless it has `most` already. Tells whether it did.
    bool grow(PieceKind kind, int most = largest);
    /// How many of a kind the pool is built with.
    int sizeOf(PieceKind kind) const;
    bool hasFree(PieceKind kind);
    /// Takes the first free piece of a kind, or none if all are in play. The taker gives it its identity and calls
    /// `enter`.
    CoinScript* GetFreeCoin(PieceKind kind = PieceKind::Counter);
    /// Gives a piece back, once however often it is asked. The caller switches it off.
    void Reincorporar(CoinScript& piece);
    Pieces& freeList(PieceKind kind);
    /// The wanted spot, or as far above it as it takes to be clear of the pieces in play. A piece that appeared
    /// inside another would jam the slot for good.
    Vec3 clearSpotFor(const CoinScript& newcomer, Vec3 wanted) const;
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

private:
    std::array<int, wireTexts<PieceKind>.size()> built_{};
};
inline PiecePool _Pool;

} // namespace brinkfall
