// TEMPORARY: the stock is only counted, and the panels never open.
#include "game/boosters/booster_inventory.h"
#include "game/boosters/booster_inventory_panel.h"
#include "game/boosters/booster_store.h"
#include "game/kit/placeholder.h"
#include "game/state/estatica.h"
#include "game/state/tuning.h"

namespace brinkfall {

void InventarioBooster::Habilidad() const {}
InventarioBooster& BoosterInventory::GetRandomBooster() {
    // Takes the first entry, not a random one, and needs a non-empty inventario.
    return inventario.front();
}
void BoosterInventory::AddBoooster(BoosterKind kind, int amount, int) {
    // Ignores the third argument. As Save and Load do nothing here, the new count lasts only as
    // long as the program runs.
    GetInventarioBooster(kind).cantidad += amount;
}
void BoosterInventory::Save() const {}
void BoosterInventory::Load() {}

const BoostStore& BoosterUnlocks::GetBoostByID(BoosterKind kind) {
    return _Boosterstore.boostStoreList[indexOf(kind)];
}
int BoosterUnlocks::GetDescuentoBoostDesbloqueo() const {
    // The full price at any level, with no discount for boosters reached.
    return _BOOST_STORE_UNBLOCK_COST;
}
void BoosterUnlocks::ComprarDesbloqueoBooster() {}

CanvasBoosterInventoryController::CanvasBoosterInventoryController() : boosterInventoryPanel(placeholderPanel()) {
    // Registers this controller for others to reach, so it has to outlive their use of that
    // pointer.
    _CanvasBoosterInventory.csc = this;
}
void BoosterInventoryPanel::OpenBoosterInventory() {}
void BoosterInventoryPanel::OpenBoosterInventory(BoosterKind) {}
void BoosterInventoryPanel::EnablePanel(bool) {}

void CanvasBoosterStore::buildBoosterStore() {
    // Sets only the widget. view_ stays as it was, and boostStoreView() needs it set.
    boostStore = placeholderPanel();
}

} // namespace brinkfall
