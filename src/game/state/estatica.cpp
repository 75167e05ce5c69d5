#include "game/state/estatica.h"

#include "game/levels/level_rewards.h"
#include "game/machine/machine_script.h"
#include "game/state/weighted_rows.h"

#include <numeric>
#include <stdexcept>

namespace brinkfall {

int GlobalState::Round(int value, int step) {
    if (step < 1 || step % 5 != 0)
        throw std::out_of_range("Must round to a positive multiple of 10");
    int halfUp = value;
    addSaturating(halfUp, step / 2);
    return halfUp / step * step;
}

float GlobalState::GetSumArray(std::span<const float> weights, int index) {
    return std::accumulate(weights.begin(), weights.begin() + index + 1, 0.f);
}

int GlobalState::SumPosibility(int index, std::span<const LevelUpTable> rows) {
    return runningWeight(index, rows);
}

CanvasController& canvas() {
    return machine().canvas;
}

int levelIndex() {
    return machine().actualLevel.lvl;
}

} // namespace brinkfall
