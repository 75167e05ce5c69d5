/*
 * Sets off boosters and keeps their stock. An effect goes either to the machine or to _Drop, and
 * lowering the stock is left to the caller. A journal record takes the same route through
 * startOwed, unless the machine takes the record over. The stock persists as one comma list whose
 * positions follow the order of inventario, so Save and Load depend on that order.
 */
#include "game/boosters/booster_inventory.h"

#include "game/analytics/events.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr std::string_view stockKey = "inventarioBoostersData";

// Covers the first seven entries; the eighth, UnlockAll, stays out of the saved list.
std::array<int, boosterKindCount> countsOf(const BoosterInventory& inventory) {
    std::array<int, boosterKindCount> counts{};
    for (int i = 0; i < boosterKindCount; ++i)
        counts[i] = inventory.inventario[i].cantidad;
    return counts;
}

} // namespace

void InventarioBooster::Habilidad() const {
    switch (index) {
    case BoosterKind::SurgeCounter: _Drop.owe(OwedPiece::Surge); return;
    case BoosterKind::Walls: return machine().AparecerWall();
    case BoosterKind::Cascade: return machine().AparecerCascada();
    case BoosterKind::RareCharm: return _Drop.SoltarCharmBoost();
    case BoosterKind::Bouncer: return machine().AparecerBouncer();
    case BoosterKind::Bulldozer: return machine().AparecerLongPusher();
    case BoosterKind::BulldozerWalls: machine().AparecerWall(); return machine().AparecerLongPusher();
    case BoosterKind::UnlockAll: return;
    }
}

void BoosterInventory::startOwed(const Owed& record) {
    const auto kind = BoosterKind(record.what);
    if (kind == BoosterKind::Walls || kind == BoosterKind::Bouncer || kind == BoosterKind::Bulldozer)
        return machine().startLasting(record);
    // The others owe what they drop, in this commit.
    _Owed.pay(record.id);
    // The old record is settled before this call; left unpaid, it would stay in the journal beside
    // what the effect owes.
    GetInventarioBooster(kind).Habilidad();
}

bool InventarioBooster::isAvailable() const {
    return levelIndex() >= desbloqueo || Estatica.b_ComproDesbloqueoBoosters;
}

int BoosterInventory::countReachedAt(int level) const {
    int count = 0;
    // Level index 10 gives 4, since 1, 3, 7 and 10 are within it and 15 is not.
    for (const BoosterKind kind : allBoosters)
        count += inventario[indexOf(kind)].desbloqueo <= level;
    return count;
}

InventarioBooster& BoosterInventory::GetRandomBooster() {
    // They unlock in the order of the list, and an empty range gives its start.
    return inventario[rng().range(0, countReachedAt(levelIndex()))];
}

void BoosterInventory::AddBoooster(BoosterKind kind, int amount, int tipsCost) {
    InventarioBooster& booster = GetInventarioBooster(kind);
    addSaturating(booster.cantidad, amount);
    _Firebaseevento.EventoEarnBoost(booster.nombre(), amount, tipsCost);
    Save();
}

void BoosterInventory::Save() const {
    prefs().setString(stockKey, commaList(countsOf(*this)));
}

void BoosterInventory::Load() {
    // Reads over the current counts, so an entry that loadCommaList leaves alone keeps its value.
    auto counts = countsOf(*this);
    loadCommaList(stockKey, counts);
    for (int i = 0; i < boosterKindCount; ++i)
        inventario[i].cantidad = counts[i];
}

} // namespace brinkfall
