#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"
#include "game/state/kinds.h"

#include <array>
#include <memory>
#include <optional>

namespace brinkfall {

class BoosterShelf;
struct InventarioBooster;

/// The booster bank's widgets.
class CanvasBoosterInventoryController : public TarvoMono, Pinned {
public:
    CanvasBoosterInventoryController();
    ~CanvasBoosterInventoryController();

    /// Shows how many of a booster are owned, and so whether its button uses one or gets more.
    void SetCantidad(BoosterKind kind, int owned);
    /// Shows or hides the note that a pack unlocks every booster.
    void EnableMensajeAllBoosters(bool show);

    std::unique_ptr<BoosterShelf> shelf;
    Widget* boosterInventoryPanel = nullptr;
    Button* boostStoreButton = nullptr;

private:
    std::array<Label*, boosterKindCount> amounts_{};
    Widget* mensajeAllBoosters_ = nullptr;
};

/// The booster bank, where the player uses the boosters in stock.
struct BoosterInventoryPanel {
    void OpenBoosterInventory();
    /// Opens it to present a booster that was just unlocked. The only way out is to use the one that is given.
    void OpenBoosterInventory(BoosterKind unlocked);
    void EnablePanel(bool show) const;
    /// Goes back to the machine.
    void Cerrar() const;

    void PaintBoostInventory();
    /// Opens a booster's lock, gives one and points at it.
    void PaintUnlock(BoosterKind unlocked);
    void SetEventosBotones(); ///< Wires the eight cards' buttons.

    void UsarBooster(InventarioBooster& booster) const; ///< Uses one.
    /// Opens the shop at its boosters, over the bank.
    void BuyBooster(const InventarioBooster& booster) const;

    CanvasBoosterInventoryController* csc = nullptr;

private:
    void goToStore();

    std::optional<BoosterKind> newToStore_; ///< Just unlocked; the store presents it at the next visit.
};
inline BoosterInventoryPanel _CanvasBoosterInventory;

} // namespace brinkfall
