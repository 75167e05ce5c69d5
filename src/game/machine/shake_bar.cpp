/*
 * Charge comes in through LoadShakeBar, shakeStage turns its fill into a strength, and
 * ActivateShakeBar spends the whole of it on one shake. PaintShakeBar shows the same fill on the
 * dial and plays the burst for a full bar. Saving runs beside this: a shake puts the earlier
 * charge aside and asks for a table save after its push, and tableStored then lets go of that
 * charge and saves the game again.
 */
#include "game/machine/shake_bar.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr int fullStage = 3;
constexpr float needleSwing = 45;
constexpr float fullBurstTime = 1;
constexpr std::string_view fullLoopTag = "ShakeFullLoop";
constexpr std::string_view pushTag = "ShakePush";
/// A full shake's pieces are at rest again within this.
constexpr float pushSeconds = 1.2f;

// The floor of 1 keeps the divisions by the bar's size defined when the tunable is zero or
// negative.
float barSize() {
    return float(std::max(_Shakebar._TOTAL_SHAKE_BAR, 1));
}

void showAndPlay(Widget& widget) {
    widget.active = true;
    widget.animation.play();
}

} // namespace

void MachineShakeBar::PrepareShakeBar() {
    logDebug("Shake bar prepared");
    actualCountShake = barSize() * float(_Shakebar._START_SHAKE_PERCENT) / 100;
    if (!machine().savingEnabled)
        return;
    // The bar's size can differ from the one the charge was saved under: 40 stored against a bar
    // of 30 loads as 30. Writing the result back also stores a new game's charge at once.
    actualCountShake = std::clamp(prefs().getFloat(keys::shakeCharge, actualCountShake), 0.f, barSize());
    prefs().setFloat(keys::shakeCharge, actualCountShake);
}

// The tunable is a share of the whole bar for one unit: at 0.02 and a bar of 30, five units add 3.
// What goes past the full bar is lost.
void MachineShakeBar::LoadShakeBar(int units) {
    actualCountShake =
        std::min(barSize(), actualCountShake + _Shakebar._SHAKE_ADD_PER_COUNTER * barSize() * float(units));
}

float MachineShakeBar::shakeFill() const {
    return actualCountShake / barSize();
}

int MachineShakeBar::shakeStage() const {
    // Sums of floats fall a hair short: 9.9 of 30 is a third.
    const float fill = shakeFill() + 1e-6f;
    if (fill >= 1)
        return fullStage;
    return fill >= 0.99f ? 0 : fill >= 0.66f ? 2 : fill >= 0.33f ? 1 : 0;
}

void MachineShakeBar::ActivateShakeBar() {
    const int strength = shakeStage();
    if (strength == 0 || Estatica.b_OtherGameSpecialCounterActived || !Estatica.b_CanClick || Estatica.b_pauseDeLevelUp)
        return;
    // A second shake before the table is stored must not replace the kept charge. If 30 is shaken
    // away, then 10 is gained and shaken too, the stored charge stays 30, which belongs to the
    // table in the save.
    if (!chargeBeforeShake)
        chargeBeforeShake = actualCountShake;
    shakenAt = stage().time();
    actualCountShake = 0;
    b_shakeIsFullWasAnimated = false;
    machine().coinVerifier.Shake(strength);
    jobs().restart(pushTag, pushSeconds, [] { machine().saveTableAtFrameEnd(); });
}

void MachineShakeBar::tableStored() {
    // The shake's own frame stores the table from before its push.
    if (!chargeBeforeShake || stage().time() <= shakenAt)
        return;
    // Cleared before the save, so that storedShakeCharge() already answers with the current charge
    // while SaveGame runs.
    chargeBeforeShake.reset();
    machine().SaveGame();
}

void MachineShakeBar::PaintShakeBar() {
    ShakeDial& dial = canvas();
    const int strength = shakeStage();
    const bool isFull = strength == fullStage;
    dial.shakeBar->fillAmount = shakeFill();
    // An empty bar points to -45 and a full one to 45; a fill of 0.75 gives 22.5.
    dial.shakeNeedle->rotation = std::lerp(-needleSwing, needleSwing, shakeFill());
    dial.shakeBarPanelImage->color.a = isFull ? 0 : 1;
    dial.shakeChargingMark->active = dial.shakeNeedle->active = !isFull;
    dial.shakeStageMarks[0]->active = strength == 1;
    dial.shakeStageMarks[1]->active = strength == 2;

    if (!isFull) {
        dial.shakeFull->active = dial.shakeFull_loop->active = false;
    } else if (!std::exchange(b_shakeIsFullWasAnimated, true)) {
        showAndPlay(*dial.shakeFull);
        // The loop follows the burst. A shake in between clears the flag, and the job then leaves
        // the loop off.
        jobs().restart(fullLoopTag, fullBurstTime, [this, &dial] {
            if (b_shakeIsFullWasAnimated)
                showAndPlay(*dial.shakeFull_loop);
        });
    }
}

} // namespace brinkfall
