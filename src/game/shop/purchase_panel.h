#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

namespace brinkfall {

enum class PurchaseNews { Connecting, Complete, Restored, Failed, NothingToRestore };

/// How a purchase is going, and what it brought.
struct PurchasePanel {
    /// Its button hides the panel and then runs `ok`. While connecting there is none, but a store that keeps silent, as
    /// over a deferred payment, must not hold the player: after a while a close button hides the panel and runs `ok`,
    /// which should close the screen that asked.
    void showPurchasePanel(PurchaseNews news, Action ok = {});
    void CloseIA1Loading();

    /// Tells the player what was added to the banks, then runs `done`. It adds nothing itself.
    /// Gain::NoAds has no message: it is granted here, and `done` runs at once.
    void callBackStore(Gain gain, int counters, int tips, Action done);

    Widget* panelIA1Loading = nullptr;
    Label* panelIA1LoadingText = nullptr;
    Button* panelIA1Button = nullptr;
    Button* panelIA1Close = nullptr;

protected:
    void buildPurchasePanel();

private:
    Image* newsIcon_ = nullptr;
};

} // namespace brinkfall
