/*
 * Builds the still parts of panels by adding skinned images to a parent and handing back
 * references to the pieces a caller may change. Captioned parts and the progress bar work out
 * their text sizes once from `place.size`, so resizing them later leaves the text as it was. A
 * backdrop instead works out its crop anew on every frame.
 */
#include "game/kit/parts.h"

#include "art/kit.h"
#include "engine/ui/canvas.h"
#include "game/kit/amount.h"
#include "game/kit/clips.h"

namespace brinkfall {

Panel addPanel(Widget& parent, Place place) {
    Image& frame = parent.add<Image>(place, skin::panel());
    frame.blocksPointer = true;
    const Margins inside = frame.inside();
    return {frame, frame.add(Place::fill(inside.left, inside.top, inside.right, inside.bottom))};
}

Image& addCell(Widget& parent, Place place, CellLook look) {
    return parent.add<Image>(place, skin::cell(look));
}

Captioned addRibbon(Widget& parent, Place place, std::string title, Hue hue) {
    const Vec2 size = place.size;
    Image& ribbon = parent.add<Image>(place, skin::ribbon(hue));
    // A ribbon 880 by 220 gets a label 634 wide and 92 tall, set 44 above the middle, with text
    // sized 77.
    Label& label = ribbon.add<Label>(Place::centre(0, -size.y * 0.2f, size.x * 0.72f, size.y * 0.42f), std::move(title),
                                     type::title.sized(size.y * 0.35f));
    label.archRadius = size.x * 2;
    return {ribbon, label};
}

Captioned addPill(Widget& parent, Place place, std::string text, Picture icon) {
    const float height = place.size.y;
    Image& pill = parent.add<Image>(place, skin::pill(height));
    const Place inside = Place::fill(height * 0.25f, height * 0.14f, height * 0.25f, height * 0.14f);
    // The text follows the pill's height but never falls below type::small, so low pills stay
    // readable.
    const TextStyle style = type::label.sized(std::max(height * 0.52f, type::small.size));
    return {pill, pill.add<Amount>(inside, icon, std::move(text), style).label};
}

Captioned addTag(Widget& parent, Place place, std::string text, Hue hue) {
    const float height = place.size.y;
    Image& tag = parent.add<Image>(place, skin::capsule(hue, height));
    const Place inside = Place::fill(height * 0.25f, 0, height * 0.25f, height * 0.08f);
    return {tag, tag.add<Label>(inside, std::move(text), type::button.sized(height * 0.56f))};
}

Captioned addRosette(Widget& parent, Place place, std::string text) {
    const float side = place.size.y;
    Image& rosette = parent.add<Image>(place, art::kit::rosette);
    return {rosette, rosette.add<Label>(Place::fill(side * 0.2f), std::move(text), type::number.sized(side * 0.46f))};
}

Captioned addBadge(Widget& parent, Place place, std::string text) {
    Image& badge = parent.add<Image>(place, art::kit::disc, palette::ink);
    // Each disc is inset 3 more than the last, which leaves an ink rim and then an untinted ring
    // around the coral face.
    badge.add<Image>(Place::fill(3), art::kit::disc);
    badge.add<Image>(Place::fill(6), skin::round(Hue::Coral));
    badge.active = false;
    playOnShow(badge, pulse(badge, 1.15f));
    return {badge, badge.add<Label>(Place::fill(6), std::move(text), type::number.sized(place.size.y * 0.62f))};
}

Label& addHeading(Widget& parent, Place place, std::string title, Picture icon) {
    Widget& heading = parent.add(place);
    // Each rule takes 27% of the width: in 800 that is 216, and the title gets the 348 left
    // between margins of 226.
    const float rule = place.size.x * 0.27f;
    heading.add<Image>(Place::left(rule / 2, 0, rule, rule / 10), art::kit::rule);
    heading.add<Image>(Place::right(-rule / 2, 0, rule, rule / 10), art::kit::rule).stretch.x = -1;
    return heading.add<Amount>(Place::fill(rule + 10, 6, rule + 10, 6), icon, std::move(title)).label;
}

ProgressBar addProgressBar(Widget& parent, Place place, Hue hue) {
    constexpr float rim = 4;
    const float height = place.size.y;
    Image& track = parent.add<Image>(place, skin::pill(height));
    // The capsule is made for the track's height less both rims, 52 in a track of 60, to match the
    // room the inset leaves it.
    Image& fill = track.add<Image>(Place::fill(rim), skin::capsule(hue, height - 2 * rim));
    fill.fillAmount = 0;
    const TextStyle style = type::number.sized(std::max(height * 0.56f, type::small.size));
    return {track, fill, track.add<Label>(Place::fill(height / 3, 0, height / 3, 0), "", style)};
}

Image& addShade(Widget& parent, float darkness) {
    Image& shade = parent.add<Image>(Place::fill(), withAlpha(palette::night, darkness));
    shade.blocksPointer = true;
    return shade;
}

Widget& addCover(Widget& parent, Place place) {
    Widget& cover = parent.add(place);
    cover.blocksPointer = true;
    cover.active = false;
    return cover;
}

// Splits `y` between an anchor that grows with the parent and a fixed offset. With y 480 and share
// 0.5 the anchor is 0.625 and the offset 240, so a parent 2400 high puts it 300 + 240 = 540 below
// the middle, against 480 in the 1920 design.
Place spreadY(float x, float y, float w, float h, float share) {
    return Place::pinned({0.5f, 0.5f + share * y / Canvas::designSize.y}, x, (1 - share) * y, w, h);
}

Image& addBackdrop(Widget& parent, Picture picture) {
    Image& backdrop = parent.add<Image>(Place::fill(), picture);
    backdrop.onFrame = [&backdrop](float) {
        constexpr float drawnAspect = 0.75f;
        const Vec2 room = backdrop.extent();
        // Crops only the width: a room of 1080 by 1920 has an aspect of 0.5625, so the middle 75%
        // of the picture's width is shown at full height.
        backdrop.uv = Rect::around(Vec2(0.5f), {std::min(room.x / room.y / drawnAspect, 1.f), 1});
    };
    return backdrop;
}

Image& addPierBackdrop(Widget& parent, Place moon) {
    Image& pier = addBackdrop(parent, art::kit::pier);
    pier.add<Image>(moon, art::kit::moon);
    return pier;
}

Image& addAwning(Widget& parent, Place place) {
    Image& awning = parent.add<Image>(place, art::kit::awning);
    awning.tiles = true;
    // An odd number of flaps, so that both ends are red; clear of the foot, which would wrap round to the top.
    awning.uv = {{0, 0.02f}, {4.5f, 0.99f}};
    return awning;
}

} // namespace brinkfall
