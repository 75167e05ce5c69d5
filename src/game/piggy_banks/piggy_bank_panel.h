#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"

namespace brinkfall {

/// The piggy banks' widgets.
class CanvasPiggybankController : public TarvoMono, Pinned {
public:
    CanvasPiggybankController();

    Widget* piggybankPanel = nullptr;
    Widget* piggyBankObject = nullptr; ///< On while one is being broken.
};

/// The panel where hammers open piggy banks.
struct PiggyBankPanel {
    void OpenPanel();
    void OpenPanelTutorial();
    void EnablePanel(bool show);
    /// Awards the cards that were won during the visit.
    void CheckPiggyPremiosCartas();
    /// Sets the badge of each piggy bank by whether the player can open it.
    void CheckPremioDisponible();

    CanvasPiggybankController* csc = nullptr;
};
inline PiggyBankPanel _CanvasPiggybank;

} // namespace brinkfall
