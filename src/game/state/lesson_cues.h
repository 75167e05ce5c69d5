#pragma once

#include <span>

namespace brinkfall {

class Widget;
struct PinScript;

/// The moments of play that the tutorial hears of, so that the machine, the menus and the levels need not know it. The
/// tutorial is its one implementation, reached as `Estatica._lessons` while it lives.
class LessonCues {
public:
    /// Shows the opening phase that is due, if it can be shown. If none is due, taps are allowed unless `keepLock`.
    virtual void posibleTutorial(bool keepLock) = 0;
    // These two are skipped while the screen is busy, and may be asked for again...
    virtual void tutorialPines(int strip) = 0;
    virtual void pinLighter_tutorial(std::span<const PinScript> strip1, std::span<const PinScript> strip2) = 0;
    // ...and these wait for it.
    virtual void tutorialFirstCharm() = 0;
    virtual void tutorialLevelUp() = 0;
    /// Switches off the highlight of a menu button.
    virtual void ApagaResalte() = 0;
    /// True from the moment that a lesson is on its way until it is closed. Nothing else may take the screen.
    virtual bool holdsScreen() const = 0;

    Widget* objetoTutorial3D = nullptr; ///< The shade and the marks over the machine.
    Widget* tapadorALL = nullptr;       ///< Covers all that lies under the menus.

protected:
    ~LessonCues() = default;
};

} // namespace brinkfall
