/*
 * Connects the strip's buttons to the canvas and copies the game's state into the widgets.
 * UpdateStats pulls state every frame, whereas the drop pips change only when PaintCoolDown is
 * called. The widgets must have been built first, since their pointers are used without a check.
 */
#include "game/hud/hud.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/debug_statistics.h"
#include "game/machine/machine_script.h"
#include "game/state/lesson_cues.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

constexpr float shakeBarOff = -1;
constexpr float levelUpPauseLingers = 0.5f;

} // namespace

void Hud::wireHud() {
    TarvoMono::SetButtonEvent(*botonPlus, [] { canvas().OpenCountersStore(); });
    TarvoMono::SetButtonEvent(*botonPlusTips, [] { canvas().OpenCurrencyStore(); });
    TarvoMono::SetButtonEvent(*settingsGear, [] { canvas().OpenSettingsPanel(); });
}

// The banks are not written here: every pair follows `_Bank` by itself.
void Hud::UpdateStats() {
    if (Estatica.juegoEmpezado)
        machine().PaintLevelBar();
    if (machine().actualCountShake != shakeBarOff)
        machine().PaintShakeBar();

    const Camera* camera = machine().mainCamera;
    cooldownPanel->active = Estatica.juegoEmpezado && camera && camera->active;
    levelPanel->active = Estatica.juegoEmpezado;
    // The parent is the pill that also holds the clock, so an empty text hides the whole timer and
    // not just the label.
    cronometroText->parent()->active = !cronometroText->text.empty();
    debugText_->active = Estatica.debugAIDs;
    // The text is formatted only while the overlay shows, because building it every frame is
    // wasted work otherwise.
    if (debugText_->active)
        debugText_->text = debugStatistics();
}

void Hud::PaintCoolDown() {
    const int pips = int(dropPips_.size());
    const int spent = machine().actualLimitDrop <= pips ? machine().actualLimitDrop : 0;
    for (int i = 0; i < pips; ++i)
        dropPips_[size_t(i)]->active = i < pips - spent;
    // The text depends on the limit alone: with six pips a limit of 8 shows "+2", and a limit of 6
    // or less shows nothing.
    const int limit = _Gameplay._TOTAL_LIMIT_DROP;
    extraDropsText_->text = limit > pips ? "+" + std::to_string(limit - pips) : "";
}

void Hud::SonidoClickBoton() {
    if (!Estatica.noSonarClick)
        _Sound.PlayOneShot(Sound::Click);
}

void Hud::SonidoClickBotonVenta() {
    _Sound.PlayOneShot(Sound::SaleClick);
}

void Hud::ApagarDesbloqueoFeatures() {
    runOnce(callbackLevelUpPanel);
    Estatica._lessons->ApagaResalte();
    // The pause flag stays set for another half second after the callback has run, so play does
    // not resume at once.
    jobs().after(levelUpPauseLingers, [] { Estatica.b_pauseDeLevelUp = false; });
}

} // namespace brinkfall
