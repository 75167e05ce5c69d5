#pragma once

#include "game/kit/tarvo_mono.h"

namespace brinkfall {

/// What the claw's row in the games menu shows of its lock.
struct CanvasGarraController : TarvoMono {
    /// The lock's countdown; an empty text clears it.
    void SetTextoCronometroGarra(std::string text) const;
    void EnableIconoGarraListo(bool ready) const;

    Label* cronometroGarra = nullptr;
    Widget* iconoGarraListo = nullptr; ///< Says that it is ready...
    Widget* backIcono = nullptr;       ///< ...and this holds the countdown until then.
};

/// The claw's entry in the games menu.
struct ClawEntry {
    /// Opens the claw, or offers to while it is locked.
    void EnableGarraGame();
    /// Opens it whatever the lock.
    void EnableGarraGameTutorial();
    /// Notes whether the claw can be played, and lights or clears its badge.
    void HabilitarGarraButton(bool ready);

    CanvasGarraController* csc = nullptr;
    bool b_garraListoParaJugar = false; ///< Its lock has run out.
};
inline ClawEntry _CanvasGarra;

} // namespace brinkfall
