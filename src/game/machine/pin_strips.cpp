/*
 * Runs the two pin strips from a full strip to its next colour, and marks the dark pins for the
 * pin lighter. When a pin lights, it calls the check here, which owes the charms, darkens the
 * strip and starts a celebration followed by a colour roulette. The roulette is a row of timed
 * jobs that write each passing colour into the strip's index, from which the panel and the pins
 * are then coloured.
 */
#include "game/machine/pin_strips.h"

#include "game/audio/sound_player.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/challenge_count.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/state/lesson_cues.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr float celebrationTime = 1.3f;
// Five rounds of the colours. With four colours, steps 0 to 20 run at 0.1 second intervals and the
// last falls at 2.1 seconds, before the settled time.
constexpr int rouletteSteps = 5 * charmColorCount;
constexpr float rouletteStepTime = 0.1f;
constexpr float rouletteSettledTime = 2.3f;

StripView& viewOf(int strip) {
    return machine().cabinet->strips[strip - 1];
}

void showLamps(int strip, bool on) {
    for (PinLight& light : viewOf(strip).pins)
        light.lamp.active = on;
}

/// Shows the strip's colour at once, or over so many seconds.
void showColor(int strip, float glide = 0) {
    if (glide > 0)
        viewOf(strip).glideTo(machine().colorOf(strip), glide);
    else
        viewOf(strip).showColor(machine().colorOf(strip));
    for (PinScript& pin : machine().pinsOf(strip))
        pin.reapplyColor(glide);
}

void setRouletteRunning(int strip, bool running) {
    for (PinScript& pin : machine().pinsOf(strip))
        pin.b_EfectoRandomPin = running;
}

int drawColorIndex(int strip) {
    const auto& weights = strip == 1 ? Estatica._PROB_COLORS_FRANJA1 : Estatica._PROB_COLORS_FRANJA2;
    const float roll = rng().range(0.f, Estatica.GetSumArray(weights, charmColorCount - 1));
    int index = 0;
    // Picks the first index whose sum exceeds the roll. If the sums are 10, 30, 60 and 100, a roll
    // of 25 passes 10 and stops at 30, which is index 1. The last index is never tested, so a roll
    // equal to the total still gets a colour.
    while (index < charmColorCount - 1 && Estatica.GetSumArray(weights, index) <= roll)
        ++index;
    const bool isUnset = machine().colorIndexOf(strip) == -1;
    // A strip without a colour yet takes its stored one, and the drawn index serves only as the
    // default.
    return isUnset ? prefs().getInt(keys::stripColors[strip - 1], index, 0, charmColorCount - 1) : index;
}

void spinRoulette(int strip) {
    // Drawn before the steps are queued, because they overwrite the index, whose -1 tells that the
    // strip is still unset.
    const int result = drawColorIndex(strip);
    setRouletteRunning(strip, true);
    _Sound.PlayOneShot(Sound::Roulette);
    for (int step = 0; step <= rouletteSteps; ++step)
        jobs().after(rouletteStepTime * float(step + 1), [=] {
            const bool isLast = step == rouletteSteps;
            machine().colorIndexOf(strip) = isLast ? result : step % charmColorCount;
            showColor(strip, rouletteStepTime);
            if (isLast) {
                setRouletteRunning(strip, false);
                _Sound.PlayOneShot(Sound::RouletteStop);
            }
        });
    jobs().after(rouletteSettledTime, [strip] { showColor(strip); });
}

} // namespace

MachinePinStrips::MachinePinStrips() {
    for (int strip = 1; strip <= 2; ++strip)
        for (int i = 0; i < table::pinsPerStrip; ++i)
            pinsOf(strip)[i] = {.numeroFranja = strip, .index = i};
}

CharmColor MachinePinStrips::colorOf(int strip) {
    // The second strip counts the colours backward.
    const int index = std::clamp(colorIndexOf(strip), 0, charmColorCount - 1);
    // Index 0 is colour 0 on strip 1 but colour 3 on strip 2, if there are four. An unset index of
    // -1 counts as 0.
    return CharmColor(strip == 1 ? index : charmColorCount - 1 - index);
}

void MachinePinStrips::SetFranja(int strip, bool afterWin) {
    if (afterWin) {
        showLamps(strip, false);
        viewOf(strip).panel.animation.play(strip == 1 ? "AnimacionLucesA" : "AnimacionLucesB");
    }
    // After a win the lamps stay off for the celebration, and the roulette begins once they are
    // back on.
    jobs().after(afterWin ? celebrationTime : 0, [strip] {
        showLamps(strip, true);
        spinRoulette(strip);
    });
}

void MachinePinStrips::CheckAllPinActive() {
    for (int strip = 1; strip <= 2; ++strip) {
        if (litPinsOf(strip).size() < table::pinsPerStrip)
            continue;
        const int charms = float(rng().range(0, 100)) <= _Charm.dropCharmsReductionBonus ? 2 : 1;
        // The charms take the colour that the strip has now, which the roulette queued below
        // changes only later.
        for (int i = 0; i < charms; ++i)
            _Drop.owe(OwedPiece::Charm, charmCode(0, colorOf(strip)));
        // Goes through the pins and not the list of lit ones, since CleanLed erases from that
        // list. Emptying it also keeps the next check from paying the strip again.
        for (PinScript& pin : pinsOf(strip))
            pin.CleanLed();
        SetFranja(strip, true);
    }
}

void MachinePinStrips::AparecerPinLighter() {
    countBoosterUse();
    canvas().AddPoolAnimacion(Toast::PinLighter);
    PinLighterBoost();
}

void MachinePinStrips::PinLighterBoost() {
    b_enablePinTouch = true;
    DrawPinCircles();
    Estatica._lessons->pinLighter_tutorial(franja1Pins, franja2Pins);
}

void MachinePinStrips::DrawPinCircles() {
    // Depends on ledOn, so a pin calls this again whenever it lights or goes dark.
    for (int strip = 1; strip <= 2; ++strip)
        for (const PinScript& pin : pinsOf(strip))
            viewOf(strip).pins[pin.index].circle.active = b_enablePinTouch && !pin.ledOn;
}

} // namespace brinkfall
