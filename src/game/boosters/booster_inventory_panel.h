#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"
#include "game/state/kinds.h"

namespace brinkfall {

/// The booster bank's widgets.
class CanvasBoosterInventoryController : public TarvoMono, Pinned {
public:
    CanvasBoosterInventoryController();

    Widget* boosterInventoryPanel = nullptr;
};

/// The booster bank, where the player uses the boosters in stock.
struct BoosterInventoryPanel {
    void OpenBoosterInventory();
    /// Opens it to present a booster that was just unlocked.
    void OpenBoosterInventory(BoosterKind unlocked);
    void EnablePanel(bool show);

    CanvasBoosterInventoryController* csc = nullptr;
};
inline BoosterInventoryPanel _CanvasBoosterInventory;

} // namespace brinkfall
