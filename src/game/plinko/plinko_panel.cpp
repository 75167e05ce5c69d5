/*
 * Shows and hides the plinko overlay, which `buildPlinkoPanel` must have made first; closing it
 * also closes the plinko system.
 */
#include "game/plinko/plinko_panel.h"

#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/plinko/plinko_game.h"
#include "game/plinko/plinko_overlay.h"

namespace brinkfall {

// Defined here because `unique_ptr` needs the complete `PlinkoOverlay` to delete it.
CanvasPlinko::CanvasPlinko() = default;
CanvasPlinko::~CanvasPlinko() = default;

void CanvasPlinko::buildPlinkoPanel() {
    plinkoPanel = std::make_unique<PlinkoOverlay>();
}

void CanvasPlinko::OpenPlinkoInterfaz() const {
    plinkoPanel->bar.root.active = true;
}

void CanvasPlinko::ClosePlinkoMachine() const {
    plinkoPanel->bar.root.active = false;
    machine().plinkoSystem->Close();
    canvas().HabilitarPoolAnimation();
}

} // namespace brinkfall
