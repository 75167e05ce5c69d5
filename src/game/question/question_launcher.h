#pragma once

namespace brinkfall {

/// The machine's share of the question of the day.
struct MachineQuestion {
    /// Announces the next question and opens its panel, as soon as the screen is free.
    void LlamarPreguntaDelDia();
};

} // namespace brinkfall
