/*
 * Gathers a snapshot of the game from its globals and the stage's active camera. The bank's
 * amounts and the view are filled in whatever the scene.
 */
#include "drive/eyes.h"

#include "engine/scene/stage.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/panel_flows.h"

namespace brinkfall {

PlayState playState(const Stage& stage) {
    const Camera* camera = stage.activeCamera();
    PlayState state{.counters = _Bank.counterBank, .tips = _Bank.tipsBank, .view = camera ? camera->name : "machine"};
    // Without a machine the remaining fields keep their defaults, so started, paused and free read
    // false even though their sources are not part of the machine.
    if (const MachineScript* machine = Estatica._machine) {
        state.level = machine->actualLevel.lvl;
        state.exp = machine->totalExp;
        state.pieces = int(_Pool.ingameCoins.size());
        state.dropped = machine->monedasLanzadas;
        state.won = machine->monedasCorrectas;
        state.lost = machine->monedasFalladas;
        state.started = Estatica.juegoEmpezado;
        state.paused = Estatica.pause_physics;
        state.free = _Flow.EstaLibreDePausas();
    }
    return state;
}

} // namespace brinkfall
