/*
 * Makes the clips that the widgets share, and the helpers that play them. The clip functions play
 * nothing themselves: they return a clip bound to the widget's fields, so the widget must outlive
 * it. Such a clip is then added to an animation, or handed to playOnShow() to start whenever the
 * widget appears.
 */
#include "game/kit/clips.h"

#include "game/state/services.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr float shrunk = 0.6f;

// Ends on the value it began with, so that the loop has no jump.
Clip swing(float& value, float from, float to, float period) {
    return Clip(period).track(value, {{0, from}, {period / 2, to}, {period, from}}).looping();
}

} // namespace

Clip springIn(Widget& widget, float seconds) {
    return Clip(seconds)
        .track(widget.scale, {{0, shrunk}, {seconds, 1, Ease::OutBack}})
        .track(widget.alpha, {{0, 0}, {seconds * 0.35f, 1}});
}

Clip springOut(Widget& widget, float seconds) {
    return Clip(seconds)
        .track(widget.scale, {{0, 1}, {seconds, shrunk, Ease::InBack}})
        .track(widget.alpha, {{seconds * 0.5f, 1}, {seconds, 0}});
}

// `seconds` must be more than 0.6, or the hold would end before the entrance does. For 2.2 the
// widget is at full size from 0.35 to 1.95.
Clip springInAndOut(Widget& widget, float seconds) {
    return Clip(seconds)
        .track(widget.scale,
               {{0, 0.3f}, {0.35f, 1, Ease::OutBack}, {seconds - 0.25f, 1}, {seconds, shrunk, Ease::InBack}})
        .track(widget.alpha, {{0, 0}, {0.12f, 1}, {seconds - 0.14f, 1}, {seconds, 0}});
}

Clip fadeIn(Widget& widget, float seconds) {
    return Clip(seconds).track(widget.alpha, {{0, 0}, {seconds, 1}});
}

Clip fadeOut(Widget& widget, float seconds) {
    return Clip(seconds).track(widget.alpha, {{0, 1}, {seconds, 0}});
}

Clip pop(Widget& widget, float peak) {
    return Clip(0.35f).track(widget.scale, {{0, 1}, {0.08f, peak, Ease::OutQuad}, {0.35f, 1, Ease::OutBack}});
}

Clip shake(Widget& widget, float reach) {
    constexpr float seconds = 0.45f;
    return Clip(seconds).drive([&widget, reach](float time) {
        const float progress = time / seconds;
        // Three and a half swings that die away. Both the sine and the factor before it reach 0 at
        // the end, so the widget comes to rest where it started.
        widget.offset.x = reach * (1 - progress) * std::sin(progress * 7 * pi);
    });
}

Clip pulse(Widget& widget, float peak, float period) {
    return swing(widget.scale, 1, peak, period);
}

Clip bob(Widget& widget, float height, float period) {
    return swing(widget.offset.y, 0, -height, period);
}

Clip sway(Widget& widget, float degrees, float period) {
    return swing(widget.rotation, -degrees, degrees, period);
}

Clip spin(Widget& widget, float period) {
    // Linear, because any easing would make the turn falter at each join of the loop.
    return Clip(period).track(widget.rotation, {{0, 0}, {period, 360, Ease::Linear}}).looping();
}

void playOnShow(Widget& widget, Clip clip) {
    widget.animation.addOnShow("onShow", std::move(clip));
}

Fleeting addFleeting(Widget& parent, Place place) {
    Widget& root = parent.add(place);
    Widget& body = root.add();
    body.active = false;
    // Just the body is switched, while the root stays on to keep checking its animation.
    root.onFrame = [&root, &body](float) { body.active = root.animation.isPlaying(); };
    return {root, body};
}

void showFor(Widget& widget, float seconds, Action end) {
    widget.active = true;
    widget.animation.play();
    // The widget must still exist when the job runs.
    jobs().after(seconds, [&widget, end = std::move(end)] {
        // Switched off before `end` runs, so that `end` may show the widget again.
        widget.active = false;
        if (end)
            end();
    });
}

} // namespace brinkfall
