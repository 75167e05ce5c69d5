#pragma once

#include "game/machine/coin_script.h"

namespace brinkfall {

/// Where a piece leaves the table: the front tray, which pays, or a side gutter.
enum class CoinCollector { Frente, Lado };

/// What the machine pays for the pieces that leave the table.
struct MachineScoring {
    /// Scores a piece and gives it back to its pool.
    void DestroyCoin(CoinScript& piece, CoinCollector collector);
    void CollectSpecialCounter(SpecialCounterKind id);
    /// Pays a silver Counter.
    void TipSilver();
    /// Counts a Counter toward a big tip.
    void ActivarBigTip();
    /// Counts a Tip toward its run.
    void ActivarTipColect();

    /// Adds to the bank with the gain animation. An amount of 0 or less changes nothing.
    void AddCounters(int cantidad);
    /// Adds to the Tips; a negative amount takes some away.
    void AddTips(int cantidad);

    int tipContinuo = 0; ///< Counters tipped in the current run.
    float delayBigTip = 1.2f;
    int tipColectContinuo = 0; ///< Tips collected in the current run.
    float delayTipColect = 1.2f;
    int monedasCorrectas = 0; ///< Counters, giant counters and special counters paid.
    int monedasFalladas = 0;  ///< Pieces lost in the gutters.
    int piecesWon = 0;        ///< Pieces of any kind that fell into the tray.
};

} // namespace brinkfall
