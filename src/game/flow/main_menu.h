#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"

#include <string_view>

namespace brinkfall {

/// The main menu's widgets.
class CanvasMainMenuController : public TarvoMono, Pinned {
public:
    CanvasMainMenuController();

    Widget* mainMenuEstaticoPanel = nullptr; ///< The part that does not slide.
};

/// The buttons under the machine, and the info panel.
struct MainMenu {
    void EnableMainMenu(bool show);
    /// Slides the menu in.
    void ShowMainmenuAnimation();

    /// Shows a message. `onButton` runs once, and must update or close the panel.
    void OpenInfoPanel(std::string_view text, Action onButton);
    /// Tells of the update, then lets the start-of-session flow go on.
    void OpenMensajeUpdate();
    /// Tells of the first hammer.
    void OpenMensajeMartilloPrimeraVez();

    // Each highlights ("resalta") the button that leads to a feature just unlocked.
    void ResaltaBotonBoosterInventory();
    void ResaltaBotonMenuCollection();
    void ResaltaBotonChallengeMenu();
    void ResaltaBotonTrofeosMenu();
    void ResaltaBotonPiggyBank();
    void ResaltaBotonGarra();
    void TapadoresMainMenu(bool show); ///< The highlights' covers...
    void FlechasMainMenu(bool show);   ///< ...and their arrows.

    CanvasMainMenuController* csc = nullptr;
};
inline MainMenu _CanvasMainmenu;

} // namespace brinkfall
