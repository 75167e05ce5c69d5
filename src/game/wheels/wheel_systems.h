#pragma once

#include "engine/core/action.h"

#include <vector>

namespace brinkfall {

class Camera;

class SpinnerSystem : Pinned {
public:
    SpinnerSystem();

    Camera* camera = nullptr;
};

class DailySpinnerSystem : Pinned {
public:
    DailySpinnerSystem();

    /// Prizes won in the start-of-session flow, held until the machine runs.
    std::vector<Action> actionesGuardadasDailySpinnerGame;
};

class ProSpinnerSystem : Pinned {
public:
    ProSpinnerSystem();

    /// Prizes won in the start-of-session flow, held until the machine runs.
    std::vector<Action> actionesGuardadasProSpinnerGame;
};

} // namespace brinkfall
