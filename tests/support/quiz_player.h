#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/table_layout.h"
#include "support/journey.h"

namespace brinkfall {

/// A player who can get to the quiz, and knows its answers.
class QuizPlayer : public Journey {
public:
    static constexpr Vec3 overTray = table::tray.centre() + Vec3(0, 1, 0);

    static void tipIntoTray(SpecialCounterKind kind) {
        _Drop.SoltarSpecialCounter(_Levelup.row(kind), false, overTray);
    }

    /// The button of the question's right answer, or of a wrong one.
    static std::string answerButton(bool rightly) {
        const Question& asked = Estatica.preguntaActual;
        const std::string answers[] = {asked.a1, asked.a2, asked.a3};
        const std::string& chosen = answers[(asked.correctAnswer - (rightly ? 1 : 0)) % 3];
        return std::string(dynamic_cast<const Button&>(*labelThatReads(chosen)->parent()).name);
    }

protected:
    static const Label* labelThatReads(const std::string& text, const Widget& under = *canvas().questionPanel) {
        if (const auto* label = dynamic_cast<const Label*>(&under); label && label->text == text)
            return label;
        for (const auto& child : under.children())
            if (const Label* label = labelThatReads(text, *child))
                return label;
        return nullptr;
    }

    /// Waits for the question, and taps its right answer or a wrong one.
    void answer(bool rightly) {
        waitUntil([this] { return canClick("questionPanelbotones[0]"); });
        click(answerButton(rightly));
    }
};

} // namespace brinkfall
