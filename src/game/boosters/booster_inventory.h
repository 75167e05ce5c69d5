#pragma once

#include "game/state/kinds.h"
#include "game/state/owed.h"

namespace brinkfall {

/// In the order in which they unlock.
inline constexpr std::array<BoosterKind, boosterKindCount> allBoosters{
    BoosterKind::SurgeCounter, BoosterKind::Walls,     BoosterKind::Cascade,       BoosterKind::RareCharm,
    BoosterKind::Bouncer,      BoosterKind::Bulldozer, BoosterKind::BulldozerWalls};

/// The player's stock of one booster.
struct InventarioBooster {
    std::string_view nombre() const { return wireText(index); }
    /// Sets off the booster's effect, owed in this commit. The caller lowers the stock.
    void Habilidad() const;
    /// Reached by level, or bought unlocked.
    bool isAvailable() const;

    BoosterKind index{};
    int desbloqueo = 0; ///< The level index that unlocks it.
    int cantidad = 0;   ///< How many are owned.
};

struct BoosterInventory {
    InventarioBooster& GetInventarioBooster(BoosterKind kind) { return inventario[indexOf(kind)]; }
    /// How many boosters a level index has unlocked.
    int countReachedAt(int level) const;
    /// One of those that the player's level has unlocked; the first if there is none.
    InventarioBooster& GetRandomBooster();
    /// Adds to the stock, reports it and saves.
    void AddBoooster(BoosterKind kind, int amount, int tipsCost = 0);
    /// Sets off a booster that the journal owes: a sale's prize, or a run that the last run left. A lasting one takes
    /// the record over.
    void startOwed(const Owed& record);
    void Save() const;
    void Load();

    std::array<InventarioBooster, boosterKindCount + 1> inventario{{
        {BoosterKind::SurgeCounter, 1},
        {BoosterKind::Walls, 3},
        {BoosterKind::Cascade, 7},
        {BoosterKind::RareCharm, 10},
        {BoosterKind::Bouncer, 15},
        {BoosterKind::Bulldozer, 21},
        {BoosterKind::BulldozerWalls, 27},
        {BoosterKind::UnlockAll, 0},
    }};
};
inline BoosterInventory _Booster;

} // namespace brinkfall
