#pragma once

#include "engine/ui/confetti.h"
#include "engine/ui/image.h"
#include "game/kit/theme.h"

namespace brinkfall {

// All of these move by themselves while they are shown.

/// A slowly turning sunburst.
Image& addRays(Widget& parent, Place place, Color color = withAlpha(palette::bulb, 0.5f));
Image& addGlow(Widget& parent, Place place, Color color = withAlpha(palette::gold, 0.6f));
/// Stars that twinkle in turn around the edge of the place.
Widget& addSparkles(Widget& parent, Place place, int count = 5);
/// Strings of chasing bulbs, hung across the parent's whole width at `y` from its top.
Widget& addBulbString(Widget& parent, float y);
/// A straight row of chasing bulbs along the place.
Widget& addBulbRow(Widget& parent, Place place, int count);

/// Paper thrown up from a point.
ParticleStyle confettiBurst();
/// Paper that keeps falling across the screen; put its emitter at the top.
ParticleStyle confettiRain();
ParticleStyle sparkleBurst(Color color = palette::bulb);
/// Icons thrown up from a point: coins, gems.
ParticleStyle iconBurst(Picture icon);
/// An emitter that starts afresh each time it comes into view. One that is added plainly waits for `particles.play()`.
Confetti& addConfettiOnShow(Widget& parent, Place place, ParticleStyle style);

/// A bouncing arrow whose tip is at the centre of `target`. It points down, or as turned clockwise by `degrees`.
/// It starts switched off.
Widget& addTutorialArrow(Widget& parent, Place target, float degrees = 0);
/// How a ring's arrow points at what the ring holds.
struct ArrowAim {
    float degrees = 0;  ///< Where the arrow stands, turned clockwise from above.
    Vec2 at{0};         ///< The point of the target that it points at, from the target's middle.
    float length = 160; ///< Of the arrow, which is as wide.
};
/// A ring around `target`, and a bouncing arrow outside it that points at it. A target about as wide as high gets a
/// round ring, any other a rounded frame. It starts switched off.
Widget& addTutorialRing(Widget& parent, Place target, ArrowAim aim = {});
/// A hand whose finger taps the centre of `target`, or swipes from there by `swipe`. It starts switched off.
Widget& addTutorialHand(Widget& parent, Place target, Vec2 swipe = Vec2(0));

} // namespace brinkfall
