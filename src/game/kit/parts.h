#pragma once

#include "engine/ui/label.h"
#include "game/kit/skins.h"

namespace brinkfall {

// The still parts that panels are made of. Those with round ends need a place of fixed height.

/// The brass-framed panel. It blocks the pointer.
struct Panel {
    /// Its children are kept inside the frame; what rides on the frame, such as a ribbon, goes on its parent.
    Image& frame;
    Widget& content; ///< Within the frame's inner edge: what the panel holds is laid out in it.
};
Panel addPanel(Widget& parent, Place place);
/// A cell of a grid or a row of a list.
Image& addCell(Widget& parent, Place place, CellLook look = CellLook::Normal);

/// A surface with words on it.
struct Captioned {
    Image& root;
    Label& label;
};
/// A ribbon with an arched title. Give it a place four times as wide as it is tall.
Captioned addRibbon(Widget& parent, Place place, std::string title, Hue hue = Hue::Coral);
/// Quiet words on a dark pill: a countdown, a note.
Captioned addPill(Widget& parent, Place place, std::string text, Picture icon = {});
/// Loud words on a coloured capsule: "POPULAR", "Unlocked".
Captioned addTag(Widget& parent, Place place, std::string text, Hue hue = Hue::Coral);
/// A number on a brass rosette.
Captioned addRosette(Widget& parent, Place place, std::string text);
/// The red dot that says something new is waiting. It starts switched off.
Captioned addBadge(Widget& parent, Place place, std::string text = "!");

/// A title between two brass rules, for a place of fixed size, about 80 tall.
Label& addHeading(Widget& parent, Place place, std::string title, Picture icon = {});

struct ProgressBar {
    Image& root;
    Image& fill; ///< Set its `fillAmount`; it starts empty.
    Label& label;
};
ProgressBar addProgressBar(Widget& parent, Place place, Hue hue = Hue::Teal);

/// Dims all that is behind it and swallows its taps.
Image& addShade(Widget& parent, float darkness = 0.72f);
/// Unseen; swallows the taps on what it lies over. It starts switched off.
Widget& addCover(Widget& parent, Place place = Place::fill());
/// A place `y` below the middle of a parent as high as the screen, laid out for the 1920 high design. A taller window
/// moves it out from the middle by `share` of what it gives: 0 keeps it where it is, 1 spreads it with the height.
Place spreadY(float x, float y, float w, float h, float share = 1);
/// A picture drawn at 3:4, cropped to cover its parent without stretching.
Image& addBackdrop(Widget& parent, Picture picture);
/// Where the moon hangs over the pier, unless a screen's title would hide it.
inline const Place skyMoon = Place::pinned({0.5f, 0.133f}, 300, 0, 240, 240);
/// Below the tail of a title ribbon at the screen's top.
inline const Place moonUnderTitle = Place::topRight(-150, 520, 240, 240);
/// The pier at night, as a backdrop, with its moon.
Image& addPierBackdrop(Widget& parent, Place moon = skyMoon);
/// A striped awning for a strip 124 tall.
Image& addAwning(Widget& parent, Place place);

} // namespace brinkfall
