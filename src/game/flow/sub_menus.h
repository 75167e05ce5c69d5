#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"

namespace brinkfall {

/// The sub-menus' widgets.
class CanvasSubmenuController : public TarvoMono, Pinned {
public:
    CanvasSubmenuController();

    bool b_IsSubPanelOpen = false;
};

/// The collection, games and challenge menus.
struct SubMenus {
    void EnableSubpanelCollectionMenu(bool show);
    void EnableSubpanelGameMenu(bool show);
    void EnableSubpanelChallengeMenu(bool show);

    // Each highlights ("resalta") the button of a feature just unlocked.
    void ResaltaCharmButton();
    void ResaltaPiggybankButton();
    void ResaltaGarraButton();
    void ResaltaChallengeButton();
    void ResaltaTrofeosButton();

    CanvasSubmenuController* csc = nullptr;
};
inline SubMenus _CanvasSubmenu;

} // namespace brinkfall
