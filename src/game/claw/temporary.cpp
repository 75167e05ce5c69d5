// TEMPORARY: the claw never opens.
#include "game/claw/claw_game.h"
#include "game/claw/claw_panels.h"
#include "game/flow/panel_flows.h"
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"

namespace brinkfall {

// Registers itself with the machine, which is how code that goes through `machine().garraSystem`
// reaches this object.
GarraSystem::GarraSystem() {
    machine().garraSystem = this;
}
void GarraSystem::SetRandomTable() {}
void GarraSystem::CerrarGarraGame() {}

// Leads to the main menu whatever the argument, so the flow is not left waiting in a game.
void MachineClaw::ActivateGarraGame(bool) {
    _Flow.Flow(_Flow.subgamemenu_mainmenu);
}
void MachineClaw::SetCronometroGarra(bool) {}
void MachineClaw::PausarCronometroGarra() {}

void CanvasClaw::OpenFastGarraGame(Action) {
    _Flow.Flow(_Flow.subgamemenu_mainmenu);
}
void CanvasClaw::buildClawPanels() {
    garraNotReadyPanel = placeholderPanel();
}

} // namespace brinkfall
