#pragma once

#include "game/state/kinds.h"

#include <string>
#include <vector>

namespace brinkfall {

inline constexpr std::string_view everyBoosterWord = "Todos";
/// What one of the shop's booster words stands for: one booster, all of them, or for an unknown word none.
std::vector<BoosterKind> boostersNamed(std::string_view word);

/// A bundle sold for money.
struct Deal {
    /// A word that `boosterTypes` lacks is empty.
    std::array<std::string_view, 2> boosterWords() const;

    int counters;
    int tips;
    std::string boosterTypes; ///< Two of the shop's booster words, joined by a comma.
    int numberOfBoosters;     ///< Of each.
    std::string precio;       ///< The price as shown.
};

/// An amount sold for money.
struct ParCantidadPrecio {
    int cantidad;
    std::string precio; ///< The price as shown.
};

/// Boosters sold for Tips.
struct TipoCantidadTips {
    BoosterKind tipo;
    int cantidad;
    float precio; ///< In Tips.
};

/// Boosters sold for money. No row of the shop is one yet.
struct TipoCantidadPrecio {
    BoosterKind tipo;
    int cantidad;
    std::string precio; ///< The price as shown.
};

/// What the shop sells. The prices in money stand in until the store's own arrive.
struct StoreTables {
    using Kind = BoosterKind;

    /// Takes the prices from the store's catalogue.
    void SetPreciosFirebase();
    /// Grants the no-ads item.
    void NoMoreAds();

    /// The last is the no-ads item, which grants none of its amounts.
    std::array<Deal, 4> deals{{
        {300, 100, "Bulldozer,Wall", 5, "2.99f"},
        {1000, 400, "Surge,Wall", 25, "9.99f"},
        {2000, 1000, "Cascade,Bouncer", 50, "19.99f"},
        {2000, 1000, "Cascade,Bouncer", 50, "19.99f"},
    }};
    std::array<ParCantidadPrecio, 6> counters{
        {{300, "1.99f"}, {800, "4.99f"}, {1700, "9.99f"}, {3500, "19.99f"}, {7500, "39.99f"}, {15000, "54.99f"}}};
    std::array<ParCantidadPrecio, 6> tips{
        {{180, "2.99f"}, {300, "4.99f"}, {650, "9.99f"}, {1400, "19.99f"}, {4000, "48.99f"}, {10000, "99.99f"}}};
    /// So many of every booster.
    std::array<ParCantidadPrecio, 4> boostersPacks{{{5, "1.99f"}, {30, "9.99f"}, {50, "14.99f"}, {80, "19.99f"}}};
    std::array<TipoCantidadTips, 21> boosters{{
        {Kind::Walls, 1, 4},          {Kind::Walls, 5, 16},          {Kind::Walls, 10, 28},
        {Kind::SurgeCounter, 1, 2},   {Kind::SurgeCounter, 5, 8},    {Kind::SurgeCounter, 10, 14},
        {Kind::Cascade, 1, 2},        {Kind::Cascade, 5, 8},         {Kind::Cascade, 10, 14},
        {Kind::RareCharm, 1, 6},      {Kind::RareCharm, 5, 24},      {Kind::RareCharm, 10, 42},
        {Kind::Bulldozer, 1, 4},      {Kind::Bulldozer, 5, 16},      {Kind::Bulldozer, 10, 28},
        {Kind::BulldozerWalls, 1, 6}, {Kind::BulldozerWalls, 5, 24}, {Kind::BulldozerWalls, 10, 42},
        {Kind::Bouncer, 1, 3},        {Kind::Bouncer, 5, 12},        {Kind::Bouncer, 10, 21},
    }};

    // Unused.
    int _SET_1_COUNTERS = 100;
    int _SET_2_COUNTERS = 500;
    int _SET_3_COUNTERS = 2000;
};
inline StoreTables _Store;

} // namespace brinkfall
