#pragma once

#include "game/state/kinds.h"

namespace brinkfall {

/// The machine's share of the trophies: their progress.
struct MachineTrophies {
    /// Adds to a trophy's progress, and queues its level-up when that reaches the target.
    void AgregarProgresoAchievement(Tipos_trofeos kind, int amount);
};

/// Starts a level-up's presentation in the next frame.
void SubirLevelAchievement(Tipos_trofeos kind);
void ActivateLevelUpAchievement(Tipos_trofeos kind);

} // namespace brinkfall
