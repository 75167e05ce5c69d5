/*
 * Builds the layers of the shake button: the charge ring, the dial with its needle, the strength
 * tags and the display for a full bar. After that, the charge is shown by changing the stored
 * widgets' fill, rotation and active flags. The button's size is read once while building, so it
 * must be set beforehand.
 */
#include "game/hud/shake_dial.h"

#include "game/kit/kit.h"

#include <cmath>

namespace brinkfall {
namespace {

/// The needle's axle, as a share of the dial's picture.
constexpr Vec2 axle{0.5f, 0.64f};

// The needle is as large as the dial and is pinned at the axle, which lies 14% of the dial's
// height below its middle.
Image& addNeedle(Widget& dial) {
    return dial.add<Image>(Place::pinned(axle, 0, 0, dial.size.x, dial.size.y), art::icons::shake_needle);
}

/// A tag with a bolt for each step of strength.
Widget& addStrengthMark(Widget& parent, int strength, Hue hue) {
    constexpr float pitch = 20;
    // The tag widens by one pitch per bolt. Strength 3 gives a width of 94 with bolts at -20, 0
    // and 20, and strength 2 puts them at -10 and 10.
    Widget& mark = addTag(parent, Place::bottom(0, -14, 34 + pitch * float(strength), 40), "", hue).root;
    for (int i = 0; i < strength; ++i)
        mark.add<Image>(Place::centre(pitch * (float(i) - float(strength - 1) / 2), -1, 28, 28), art::kit::bolt,
                        palette::ink);
    return mark;
}

/// Rattles for a moment, then rests.
Clip rattle(Widget& widget) {
    constexpr float burst = 0.6f;
    const auto turn = [&widget](float time) {
        // The swing starts at 12 and shrinks evenly to 0 at 0.6 s, so the widget comes to rest
        // without a jump. The remaining 0.9 s of each loop are the pause.
        widget.rotation = time < burst ? 12 * (1 - time / burst) * std::sin(time * 40) : 0;
    };
    return Clip(1.5f).drive(turn).looping();
}

} // namespace

void ShakeDial::buildShakeDial(Widget& button) {
    const float side = button.size.x * 0.66f;
    const Place dialPlace = Place::centre(0, -6, side, side);

    Widget& ringRoom = button.add(Place::fill(4, 1, 4, 7));
    shakeChargingMark = &ringRoom.add<Image>(Place::fill(), art::kit::ring, palette::indigo);
    // It lies exactly over the indigo ring, which shows through wherever the teal one is not yet
    // filled.
    shakeBar = &ringRoom.add<Image>(Place::fill(), art::kit::ring, palette::teal);
    shakeBar->fillDirection = FillDirection::Clockwise;
    shakeBar->fillAmount = 0;

    shakeBarPanelImage = &button.add<Image>(dialPlace, art::icons::shake);
    shakeNeedle = &addNeedle(button.add(dialPlace));
    // Strength n is at index n - 1. The tag for strength 3 is part of shakeFull and appears with
    // it.
    shakeStageMarks = {&addStrengthMark(button, 1, Hue::Green), &addStrengthMark(button, 2, Hue::Gold)};

    shakeFull = &button.add();
    addGlow(*shakeFull, Place::fill(-50), withAlpha(palette::teal, 0.7f));
    Image& fullDial = shakeFull->add<Image>(dialPlace, art::icons::shake);
    // The full display has a needle of its own, fixed at the full end, so it does not depend on
    // where shakeNeedle stands.
    addNeedle(fullDial).rotation = 45;
    addStrengthMark(*shakeFull, 3, Hue::Coral);
    addConfettiOnShow(*shakeFull, Place::fill(), sparkleBurst(palette::teal));
    shakeFull->animation.add("full", pop(fullDial, 1.7f));

    shakeFull_loop = &button.add();
    addSparkles(*shakeFull_loop, Place::fill(-8), 3);
    // The clip belongs to shakeFull_loop but turns the dial inside shakeFull, so the rattle is
    // seen only while shakeFull is active too.
    shakeFull_loop->animation.add("beckon", rattle(fullDial));

    for (Widget* widget : {shakeStageMarks[0], shakeStageMarks[1], shakeFull, shakeFull_loop})
        widget->active = false;
}

} // namespace brinkfall
