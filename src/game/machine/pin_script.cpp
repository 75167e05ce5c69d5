/*
 * Counts the knocks on a pin, lights it at the third and darkens it when its timer runs out.
 * Knocks and the booster both go through advanceTo, which enters a lit pin in its strip's list,
 * has the machine check for a full strip and then shows the phase. Timers are jobs known by a tag,
 * which a shared list also holds until the pin goes dark.
 */
#include "game/machine/pin_script.h"

#include "game/audio/sound_player.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/machine_script.h"
#include "game/state/lesson_cues.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

constexpr int litPhase = 3;
constexpr std::array phaseSounds{Sound::PinFirstKnock, Sound::PinSecondKnock, Sound::PinLit};

void playUnlessPaused(Sound sound) {
    if (!Estatica.pause_physics)
        _Sound.PlayOneShot(sound);
}

/// The lesson points at a strip that is partly lit.
void offerPinLesson() {
    for (int strip = 1; strip <= 2; ++strip)
        if (const size_t lit = machine().litPinsOf(strip).size(); lit > 0 && lit < table::pinsPerStrip)
            return Estatica._lessons->tutorialPines(strip);
}

} // namespace

Vec3 PinScript::position() const {
    return table::pinPosition(numeroFranja, index);
}

void PinScript::knock() {
    if (!Estatica.b_FuncionaPines)
        return playUnlessPaused(Sound::PinTap);
    // A lit pin gains no further phase, but the knock starts its time to go dark afresh.
    if (ledOn) {
        playUnlessPaused(Sound::LitPinKnock);
        return reapplyColor();
    }
    advanceTo(ledTouchFase + 1);
}

void PinScript::ActivatePinWithBoost() {
    if (!ledOn)
        advanceTo(litPhase);
}

void PinScript::advanceTo(int phase) {
    ledTouchFase = phase;
    if (!b_EfectoRandomPin)
        playUnlessPaused(phaseSounds[phase - 1]);
    if (phase == litPhase) {
        ledOn = true;
        machine().litPinsOf(numeroFranja).push_back(this);
        // The pin must be in the list by now, because the check counts that list. If the strip is
        // full, the check darkens all its pins, so ledTouchFase is 0 again when reapplyColor runs
        // and no timer starts.
        machine().CheckAllPinActive();
        machine().DrawPinCircles();
    }
    reapplyColor();
}

void PinScript::reapplyColor() {
    showPhase();
    if (ledTouchFase > 0)
        PinOffTimer();
    offerPinLesson();
}

void PinScript::PinOffTimer() {
    const std::string tag = timerTag();
    if (std::ranges::count(Estatica.superInvokeClaves, tag) == 0)
        Estatica.superInvokeClaves.push_back(tag);
    jobs().restart(tag, float(_Pinlighter._PIN_LIGHTS_GO_OUT_AFTER), [this] { CleanLed(); });
    // A timer started during a pause has to wait with the physics.
    if (Estatica.pause_physics)
        jobs().pause(tag);
}

void PinScript::CleanLed() {
    jobs().kill(timerTag());
    std::erase(Estatica.superInvokeClaves, timerTag());
    std::erase(machine().litPinsOf(numeroFranja), this);
    ledOn = false;
    ledTouchFase = 0;
    showPhase();
    machine().DrawPinCircles();
}

void PinScript::showPhase() {
    machine().cabinet->strips[numeroFranja - 1].pins[index].show(ledTouchFase, machine().colorOf(numeroFranja));
}

std::string PinScript::timerTag() const {
    // The numbers run on from strip 1 to strip 2, so no two pins share a timer: with 5 pins to a
    // strip, the first of strip 2 would be Pin5.
    return "Pin" + std::to_string((numeroFranja - 1) * table::pinsPerStrip + index);
}

} // namespace brinkfall
