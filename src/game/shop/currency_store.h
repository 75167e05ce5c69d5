#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

namespace brinkfall {

/// The ways into the shop for Counters and Tips, and the messages of a purchase.
struct CanvasCurrencyStore {
    void buildCurrencyStore();
    /// Opens the shop at the Tips, over whatever is open; `back` runs when it is left.
    void OpenCurrencyStore(Action back, bool forced);
    void CloseCurrencyStoreGUI();
    // From the game screen.
    void OpenCountersStore();
    void OpenTipsStore();
    /// Tells the player what was added to the banks, then runs `done`. It adds nothing itself.
    void callBackStore(Gain gain, int counters, int tips, Action done);

    Widget* currencyStore = nullptr;
};

} // namespace brinkfall
