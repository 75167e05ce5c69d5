/*
 * Adds moving ornaments, particle styles and tutorial pointers to a widget. Nearly all the motion
 * is a looping clip given to playOnShow(), so it starts when the ornament comes into view and
 * needs no further calls. The tutorial pointers are returned switched off, and setting `active` on
 * the returned root sets their parts going together. The particle styles are plain data for an
 * emitter.
 */
#include "game/kit/decorations.h"

#include "art/icons.h"
#include "art/kit.h"
#include "game/kit/clips.h"
#include "game/kit/neon_frame.h"

#include <cmath>
#include <limits>

namespace brinkfall {
namespace {

/// Every third bulb is bright, and the brightness travels along the row.
void chase(Widget& bulbs) {
    constexpr float period = 1.2f;
    const auto light = [&bulbs](float time) {
        float phase = time / period;
        // Each bulb runs a third of a period behind the one before it. At time 0 the first three
        // have alphas of 1, 0.52 and 0.52, and 0.4 seconds later the second is the bright one.
        // Every child is treated as a bulb, so nothing else may be put into this widget.
        for (const auto& bulb : bulbs.children()) {
            bulb->alpha = 0.68f + 0.32f * std::cos(2 * pi * phase);
            phase -= 1.f / 3;
        }
    };
    playOnShow(bulbs, Clip(period).drive(light).looping());
}

// What the burst and the rain have in common; each adds its own amounts and motion.
ParticleStyle paper() {
    return {.pictures = {art::kit::paper, art::kit::paper, art::kit::streamer},
            .colors = {palette::gold, palette::coral, palette::teal, palette::pink, palette::green, white},
            .size = 44,
            .spin = 260,
            .flutters = true};
}

/// A ring that spreads from the point and fades, once in each `period`.
void addRipple(Widget& parent, Vec2 size, float period) {
    Image& ring = parent.add<Image>(Place::centre(0, 0, size.x, size.y), art::kit::ring, palette::teal);
    // The ring waits for 40% of the period and is clearest at half of it. Callers pass the period
    // of their pointer, so that the ripple spreads as the arrow or finger lands.
    playOnShow(ring, Clip(period)
                         .track(ring.scale, {{period * 0.4f, 0.2f}, {period, 1, Ease::OutQuad}})
                         .track(ring.alpha, {{period * 0.4f, 0}, {period * 0.5f, 1}, {period, 0, Ease::InQuad}})
                         .looping());
}

} // namespace

Image& addRays(Widget& parent, Place place, Color color) {
    Image& rays = parent.add<Image>(place, art::kit::rays, color);
    playOnShow(rays, spin(rays, 24));
    return rays;
}

Image& addGlow(Widget& parent, Place place, Color color) {
    Image& glow = parent.add<Image>(place, art::kit::glow, color);
    glow.additive = true;
    playOnShow(glow, pulse(glow, 1.1f, 2));
    return glow;
}

Widget& addSparkles(Widget& parent, Place place, int count) {
    constexpr float period = 1.8f;
    // In radians, about 137.5 degrees. Steps of this angle keep neighbours in the order far apart
    // on the edge, whatever the count.
    constexpr float goldenAngle = 2.4f;
    Widget& field = parent.add(place);
    Clip twinkle(period);
    for (int i = 0; i < count; ++i) {
        const float angle = goldenAngle * float(i) - 0.8f;
        // The stars lie on an ellipse just inside the place. The first is at about 0.82 across and
        // 0.17 down, towards the top right.
        const Vec2 anchor = 0.5f + 0.46f * Vec2(std::cos(angle), std::sin(angle));
        const float side = 60 - 12 * float(i % 3);
        Image& star = field.add<Image>(Place::pinned(anchor, 0, 0, side, side), art::kit::sparkle);
        // The leads share out one period: with 5 stars each runs 0.36 seconds ahead of the one
        // before. A count of 0 never gets to this division.
        twinkle.drive([&star, lead = float(i) / float(count)](float time) {
            // The negative half of the sine is cut to 0, so a star is gone for half of the time
            // and does not show mirrored.
            star.scale = std::max(std::sin(2 * pi * (time / period + lead)), 0.f);
        });
    }
    playOnShow(field, twinkle.looping());
    return field;
}

Widget& addBulbString(Widget& parent, float y) {
    // Four swags span the widest canvas. The bulbs are lit over the sockets that the picture shows.
    constexpr int swags = 4;
    constexpr int bulbsPerSwag = 5;
    constexpr Vec2 swag{360, 110};
    Widget& string = parent.add(Place::top(0, y + swag.y / 2, swags * swag.x, swag.y));
    for (int i = 0; i < swags; ++i)
        string.add<Image>(Place::left((float(i) + 0.5f) * swag.x, 0, swag.x, swag.y), art::kit::swag);
    // The bulbs get a group of their own, because chase() would dim the swag pictures too.
    Widget& bulbs = string.add();
    for (int i = 0; i < swags * bulbsPerSwag; ++i) {
        // Counted in swags: bulb 7 is at 1.5, the middle of the second swag.
        const float across = (float(i) + 0.5f) / bulbsPerSwag;
        const float along = glm::fract(across);
        // The height follows a parabola along each swag: 88 down in the middle, and 49.6 at the
        // first and last bulb.
        bulbs.add<Image>(Place::topLeft(across * swag.x, 28 + 240 * along * (1 - along), 96, 96), art::kit::bulb);
    }
    chase(bulbs);
    return string;
}

Widget& addBulbRow(Widget& parent, Place place, int count) {
    Widget& bulbs = parent.add(place);
    for (int i = 0; i < count; ++i)
        bulbs.add<Image>(Place::pinned({(float(i) + 0.5f) / float(count), 0.5f}, 0, 0, 72, 72), art::kit::bulb);
    chase(bulbs);
    return bulbs;
}

ParticleStyle confettiBurst() {
    ParticleStyle style = paper();
    style.burst = 70;
    style.lifetime = 2.6f;
    style.velocity = {0, -800, 0};
    style.scatter = {1300, 1100, 0};
    style.gravity = {0, 1000, 0};
    style.drag = 0.85f;
    return style;
}

ParticleStyle confettiRain() {
    ParticleStyle style = paper();
    // No burst, but a steady flow: 14 a second that live for 6 seconds make about 84 papers at
    // once.
    style.burst = 0;
    style.perSecond = 14;
    style.lifetime = 6;
    style.area = {720, 20, 0};
    style.velocity = {0, 380, 0};
    style.scatter = {90, 120, 0};
    return style;
}

ParticleStyle sparkleBurst(Color color) {
    return {.pictures = {art::kit::sparkle},
            .colors = {color, white},
            .burst = 12,
            .lifetime = 0.6f,
            .size = 48,
            .scatter = {420, 420, 0},
            .drag = 0.9f,
            .spin = 180};
}

ParticleStyle iconBurst(Picture icon) {
    return {.pictures = {icon},
            .burst = 18,
            .lifetime = 1.5f,
            .size = 84,
            .velocity = {0, -800, 0},
            .scatter = {750, 550, 0},
            .gravity = {0, 2000, 0},
            .spin = 300};
}

Confetti& addConfettiOnShow(Widget& parent, Place place, ParticleStyle style) {
    Confetti& confetti = parent.add<Confetti>(place, std::move(style));
    // The clip exists just for its event at 0. Clearing comes first, so that papers left from the
    // last showing do not hang among the new ones.
    playOnShow(confetti, Clip(0.1f).at(0, [&confetti] {
        confetti.particles.clear();
        confetti.particles.play();
    }));
    return confetti;
}

Widget& addTutorialArrow(Widget& parent, Place target, float degrees) {
    constexpr float period = 0.9f;
    Widget& root = parent.add(target);
    root.rotation = degrees;
    root.active = false;
    addRipple(root, {190, 70}, period);
    // The picture is 160 high and centred 80 above the target, which puts its lower edge, the tip,
    // on the target when the offset is 0. Turning the root therefore swings the arrow around its
    // tip.
    Image& arrow = root.add<Image>(Place::centre(0, -80, 160, 160), art::icons::arrow);
    playOnShow(arrow,
               Clip(period)
                   .track(arrow.offset.y, {{0, -50}, {period / 2, 0, Ease::InQuad}, {period, -50, Ease::OutQuad}})
                   .looping());
    return root;
}

Widget& addTutorialRing(Widget& parent, Place target, ArrowAim aim) {
    constexpr float period = 0.9f;
    constexpr float margin = 14;
    constexpr float gap = 6;
    Widget& root = parent.add(target);
    root.active = false;
    const Vec2 size = root.extent();
    // Decided once, from the size at building: 120 by 100 gets the round ring, 200 by 100 the
    // frame. The position below is worked out anew in each frame, but the shape stays.
    const bool round = std::max(size.x, size.y) < 1.3f * std::min(size.x, size.y);
    Widget& ring = round ? root.add<Image>(Place::fill(-margin), art::kit::ring, palette::teal)
                         : addNeonFrame(root, Place::fill(-margin), palette::teal);
    playOnShow(ring, pulse(ring, 1.03f));

    // Has no size, so it turns around its own point. The arrow's tip rests on that point, and the
    // bounce runs along the turned direction, away from the ring.
    Widget& holder = root.add(Place::centre(0, 0, 0, 0));
    holder.rotation = aim.degrees;
    Image& arrow = holder.add<Image>(Place::centre(0, -aim.length / 2, aim.length, aim.length), art::icons::arrow);
    const float bounce = 0.3f * aim.length;
    playOnShow(arrow, Clip(period)
                          .track(arrow.offset.y,
                                 {{0, -bounce}, {period / 2, 0, Ease::InQuad}, {period, -bounce, Ease::OutQuad}})
                          .looping());
    // The tip stays where a line from the aimed point, in the arrow's direction, leaves the ring, whatever the
    // window makes of the target's size.
    holder.onFrame = [&root, &holder, aim, round](float) {
        const Vec2 half = root.extent() / 2.f + margin;
        const float turn = glm::radians(aim.degrees);
        // The y axis points down, so 0 degrees gives (0, -1), above the target, and 90 degrees
        // gives (1, 0), to its right.
        const Vec2 away{std::sin(turn), -std::cos(turn)};
        float reach = 0;
        if (round) {
            const float radius = std::max(half.x, half.y);
            const float along = glm::dot(aim.at, away);
            // The positive solution of |at + away * reach| = radius. The aimed point must lie
            // within the ring for the root to be real. With `at` in the middle, reach is simply
            // the radius.
            reach = -along + std::sqrt(along * along - glm::dot(aim.at, aim.at) + radius * radius);
        } else {
            // Takes the nearer of the two sides that the line heads for. For a 200 by 100 target
            // `half` is (114, 64); aiming at (20, 0) from 90 degrees gives a reach of 94, and the
            // tip stops at x = 120. An axis along which the line hardly moves is skipped, as
            // dividing by it would give a huge or undefined distance.
            reach = std::numeric_limits<float>::max();
            for (int axis = 0; axis < 2; ++axis)
                if (std::abs(away[axis]) > 1e-4f)
                    reach = std::min(reach, ((away[axis] > 0 ? half[axis] : -half[axis]) - aim.at[axis]) / away[axis]);
        }
        holder.position = aim.at + away * (reach + gap);
    };
    return root;
}

Widget& addTutorialHand(Widget& parent, Place target, Vec2 swipe) {
    constexpr float period = 1.4f;
    constexpr float side = 190;
    constexpr Vec2 fingertip{0.38f, 0.06f};
    Widget& root = parent.add(target);
    root.active = false;
    addRipple(root, Vec2(170), period);
    // Shifts the picture by (22.8, 83.6) so that its fingertip, not its middle, is on the target.
    const Vec2 centre = (0.5f - fingertip) * side;
    Image& hand = root.add<Image>(Place::centre(centre.x, centre.y, side, side), art::icons::hand);
    // Turning and scaling around the fingertip leave it on the target.
    hand.pivot = fingertip;
    hand.rotation = -18;
    const Vec2 lifted{24, 36};
    // The finger comes down by 0.5 seconds, stays pressed while it moves by `swipe` until 1, then
    // lifts and returns. Without a swipe it just rests there for that half second.
    playOnShow(hand, Clip(period)
                         .track(hand.offset, {{0, lifted}, {0.5f, Vec2(0)}, {1, swipe}, {period, lifted}})
                         .track(hand.scale, {{0, 1.1f}, {0.55f, 0.88f}, {1, 0.88f}, {period, 1.1f}})
                         .looping());
    return root;
}

} // namespace brinkfall
