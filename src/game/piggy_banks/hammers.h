#pragma once

#include "engine/core/action.h"
#include "game/state/kinds.h"

#include <vector>

namespace brinkfall {

class CoinScript;

/// The hammers ("martillos") that open piggy banks.
struct Hammers {
    using PerColor = std::array<int, hammerColorCount>;

    /// Counts a tap toward the next hammer.
    void Click();
    /// The colour whose band, in `weights` laid end to end from 1, holds the roll.
    static HammerColor colorForRoll(int roll, const PerColor& weights);
    /// So many colours, drawn by their weights.
    std::vector<HammerColor> GetRandomMartillo(int cantidad) const;
    /// Adds one hammer and saves.
    void SumarColor(HammerColor color);
    /// Adds a green, blue or pink hammer, and tells which.
    HammerColor AgregarMartilloRandomDirecto();
    /// Whether the hammers owned pay for this piggy bank.
    bool canAfford(PiggyKind kind) const;
    /// Announces a hammer that was tipped into the tray.
    void CheckMartillos(const CoinScript& piece);
    /// The prize of the pop-on offer.
    void PremioPopOnofferMartillo();
    /// How many standard piggy banks the player could open.
    int GetNumberAvailablesPiggies() const;
    void SaveMartillos() const;
    void LoadMartillos();

    int _HAMMER_RANDOM_CLICK_MIN = 13; ///< Taps between two hammers.
    int _HAMMER_RANDOM_CLICK_MAX = 17;
    float _HAMMER_MASS = 5;
    float _FUERZA_TIPEO_MARILLOS = 0.2f; ///< The downward push on a dropped hammer.
    int _UNLOCK_HAMMER_SYSTEM = 6;       ///< The level index from which taps count.

    PerColor coloresMartillosDinamico{};      ///< How many are owned.
    PerColor martillosWeigth{40, 30, 10, 20}; ///< In percent.
    /// What each kind of piggy bank costs...
    std::array<PerColor, piggyKindCount> martillosMatrix{{
        {4, 0, 0, 0},
        {6, 4, 0, 0},
        {8, 0, 0, 5},
        {8, 2, 6, 0},
        {8, 0, 4, 2},
    }};
    /// ...and how many hammers it gives back.
    std::array<int, piggyKindCount> martillosPiggyRewardCantidad{0, 2, 2, 3, 3};
};
inline Hammers _Martillos;

/// Drops a hammer every few taps.
class MartillosController : Pinned {
public:
    MartillosController();
    /// Draws the number of taps until the first hammer.
    void IniciarMartillosController();
    void Click();

private:
    void SetNextRandomClick();

    int countRandomClick = 0; ///< Taps since the last hammer.
    int nextRamdomClick = 0;  ///< The count at which the next one drops.
};

} // namespace brinkfall
