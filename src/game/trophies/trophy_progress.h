#pragma once

#include "game/state/kinds.h"

namespace brinkfall {

/// The machine's share of the trophies: their progress and their level-ups.
struct MachineTrophies {
    /// Adds to a trophy's progress, and queues its level-up when that reaches the target.
    void AgregarProgresoAchievement(Tipos_trofeos kind, int amount);
};

} // namespace brinkfall
