// TEMPORARY: the claw never opens.
#include "game/claw/claw_entry.h"
#include "game/claw/claw_game.h"
#include "game/claw/claw_panels.h"
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"

namespace brinkfall {

GarraSystem::GarraSystem() {
    machine().garraSystem = this;
}
void GarraSystem::SetRandomTable() {}
void GarraSystem::CerrarGarraGame() {}

void MachineClaw::ActivateGarraGame(bool) {}
void MachineClaw::SetCronometroGarra(bool) {}
void MachineClaw::PausarCronometroGarra() {}

void ClawEntry::EnableGarraGame() {
    machine().ResumeGame();
}
void ClawEntry::EnableGarraGameTutorial() {
    machine().ResumeGame();
}
void CanvasClaw::buildClawPanels() {
    garraNotReadyPanel = placeholderPanel();
}

} // namespace brinkfall
