// TEMPORARY: the board never opens.
#include "game/machine/machine_script.h"
#include "game/plinko/plinko_game.h"
#include "game/plinko/plinko_panel.h"
#include "game/state/estatica.h"

namespace brinkfall {

PlinkoSystem::PlinkoSystem() {
    machine().plinkoSystem = this;
}
void MachinePlinko::ActivateMiniGame() {}
void CanvasPlinko::buildPlinkoPanel() {}

} // namespace brinkfall
