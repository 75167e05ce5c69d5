// TEMPORARY: there are no menus and no badges; a message is dismissed at once.
#include "game/flow/badges.h"
#include "game/flow/main_menu.h"
#include "game/flow/panel_flows.h"
#include "game/flow/sub_menus.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

namespace brinkfall {

// The panel is set in the initializer list because the shake dial is built on it in the body. The
// canvas must be reachable by then.
CanvasMainMenuController::CanvasMainMenuController() : mainMenuEstaticoPanel(placeholderPanel()) {
    _CanvasMainmenu.csc = this;
    canvas().buildShakeDial(*mainMenuEstaticoPanel);
}
void MainMenu::EnableMainMenu(bool) {}
void MainMenu::ShowMainmenuAnimation() {}
// The text is dropped and the answer is queued with no delay, so whatever waits on the button
// still goes on.
void MainMenu::OpenInfoPanel(std::string_view, Action onButton) {
    jobs().after(0, std::move(onButton));
}
// With no message to dismiss, the start-of-session flow is called directly; leaving this empty
// would stop the session's start here.
void MainMenu::OpenMensajeUpdate() {
    machine().FlujoInicioJuego();
}
// Goes straight to the flow that follows the message.
void MainMenu::OpenMensajeMartilloPrimeraVez() {
    _Flow.Flow(_Flow.infopanel_mainmenu);
}
void MainMenu::ResaltaBotonBoosterInventory() {}
void MainMenu::ResaltaBotonMenuCollection() {}
void MainMenu::ResaltaBotonChallengeMenu() {}
void MainMenu::ResaltaBotonTrofeosMenu() {}
void MainMenu::ResaltaBotonPiggyBank() {}
void MainMenu::ResaltaBotonGarra() {}
void MainMenu::TapadoresMainMenu(bool) {}
void MainMenu::FlechasMainMenu(bool) {}

// Registers itself, so `_CanvasSubmenu.csc` is null until one has been constructed.
CanvasSubmenuController::CanvasSubmenuController() {
    _CanvasSubmenu.csc = this;
}
void SubMenus::EnableSubpanelCollectionMenu(bool) {}
void SubMenus::EnableSubpanelGameMenu(bool) {}
void SubMenus::EnableSubpanelChallengeMenu(bool) {}
void SubMenus::ResaltaCharmButton() {}
void SubMenus::ResaltaPiggybankButton() {}
void SubMenus::ResaltaGarraButton() {}
void SubMenus::ResaltaChallengeButton() {}
void SubMenus::ResaltaTrofeosButton() {}

// Nothing is written or read, so badges do not outlast a session.
void Badges::Save() const {}
void Badges::Load() {}
void GameEvents::LoadEvents() const {}
void GameEvents::CartasGanadas() const {}
void GameEvents::CharmCollectedEvent(int) const {}
void GameEvents::TrofeosDisponibles() const {}

} // namespace brinkfall
