#pragma once

#include "engine/ui/widget.h"

namespace brinkfall {

// Common motions. Each is a clip that more tracks can be added to.

Clip springIn(Widget& widget, float seconds = 0.4f);
Clip springOut(Widget& widget, float seconds = 0.25f);
/// Springs in, holds, and is gone again at `seconds`.
Clip springInAndOut(Widget& widget, float seconds);
Clip fadeIn(Widget& widget, float seconds = 0.25f);
Clip fadeOut(Widget& widget, float seconds = 0.25f);
/// Swells and settles: a number has changed.
Clip pop(Widget& widget, float peak = 1.3f);
/// From side to side: no.
Clip shake(Widget& widget, float reach = 18);

// These loop.
Clip pulse(Widget& widget, float peak = 1.07f, float period = 1);
Clip bob(Widget& widget, float height = 14, float period = 1.6f);
Clip sway(Widget& widget, float degrees = 6, float period = 2);
Clip spin(Widget& widget, float period = 18);

/// Plays the clip each time that the widget comes into view.
void playOnShow(Widget& widget, Clip clip);

/// Something that is seen only while a clip plays on its root. What it shows goes into its body.
struct Fleeting {
    Widget& root;
    Widget& body;
};
Fleeting addFleeting(Widget& parent, Place place);

/// Switches the widget on and plays its default clip; after `seconds` switches it off and runs `end`.
void showFor(Widget& widget, float seconds, Action end = {});

} // namespace brinkfall
