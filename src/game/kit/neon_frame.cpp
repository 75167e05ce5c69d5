/*
 * Builds a neon tube from two nine-sliced pictures, a tinted one below an untinted one, both
 * reaching 30 past the place on every side.
 */
#include "game/kit/neon_frame.h"

#include "art/marks.h"
#include "engine/ui/image.h"

namespace brinkfall {

Widget& addNeonFrame(Widget& parent, Place place, Color color) {
    constexpr float haze = 30;
    const auto sliced = [](Picture picture) { return NineSlice{picture, Vec2(200), Vec2(90)}; };
    Widget& frame = parent.add(place);
    frame.add<Image>(Place::fill(-haze), sliced(art::marks::neon_frame), color);
    frame.add<Image>(Place::fill(-haze), sliced(art::marks::neon_core));
    return frame;
}

} // namespace brinkfall
