#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// Teaches a new player. Each lesson is shown once, however often it is asked for.
class Tutorial_Manager : Pinned {
public:
    Tutorial_Manager();

    /// Starts or resumes the opening lessons.
    void iniciarTutorial();
    /// A piece has landed on the table, which may be what a lesson waits for.
    void posibleTutorial(bool cancelClick);
    /// The lesson of the pins, on strip 1 or 2.
    void tutorialPines(int strip);
    void pinLighter_tutorial();
    void tutorialFirstCharm();
    void tutorialLevelUp();
    /// Switches off the highlight.
    void ApagaResalte();

    bool enTutorial = false;            ///< A lesson holds the screen.
    Widget* tapadorALL = nullptr;       ///< A cover over the whole screen.
    Widget* booster_tapador = nullptr;  ///< While it is on, the booster store stays shut.
    Widget* objetoTutorial3D = nullptr; ///< The marks over the machine.
    Widget* charms_tapador = nullptr;   ///< Keeps the charm panel shut.
};

} // namespace brinkfall
