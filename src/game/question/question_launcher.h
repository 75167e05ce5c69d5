#pragma once

namespace brinkfall {

struct Question;

/// The machine's share of the question of the day.
struct MachineQuestion {
    /// Announces the bank's next question and opens its panel, once no level-up or lesson is on screen. While a side
    /// game is, it does nothing.
    void LlamarPreguntaDelDia();
    /// The first question filed under this date, if any.
    const Question* GetQuestionOfTheDay(int day, int month) const;
    void AparecerQuestionOfTheDay() const {}

    /// The counter that asked, owed back until the answer pays: a close or a kill before that asks again.
    int questionOwed = 0;
};

} // namespace brinkfall
