/*
 * Starts the claw game, or opens the offer in its place while b_garraListoParaJugar is false.
 * HabilitarGarraButton sets that flag and keeps the badge in step with it, while the tutorial's
 * entry ignores both.
 */
#include "game/menus/claw_entry.h"

#include "engine/ui/label.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/badges.h"

namespace brinkfall {

void CanvasGarraController::SetTextoCronometroGarra(std::string text) const {
    cronometroGarra->text = std::move(text);
}

void CanvasGarraController::EnableIconoGarraListo(bool ready) const {
    iconoGarraListo->active = ready;
    backIcono->active = !ready;
}

void ClawEntry::EnableGarraGame() {
    if (!b_garraListoParaJugar)
        return canvas().OpenFastGarraGame([] {});
    // Playing counts as having seen the news, so the badge goes out although the flag stays set.
    _CanvasNotificacion.CleanNotificacion(Badge::Garra);
    machine().ActivateGarraGame(false);
}

void ClawEntry::EnableGarraGameTutorial() {
    machine().ActivateGarraGame(true);
}

void ClawEntry::HabilitarGarraButton(bool ready) {
    if (ready)
        _CanvasNotificacion.AddNotificacion(Badge::Garra);
    else
        _CanvasNotificacion.CleanNotificacion(Badge::Garra);
    b_garraListoParaJugar = ready;
}

} // namespace brinkfall
