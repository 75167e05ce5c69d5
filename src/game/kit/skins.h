#pragma once

#include "engine/ui/image.h"
#include "game/kit/theme.h"

namespace brinkfall {

enum class CellLook { Normal, Highlighted, Empty };

/// The kit's surfaces, for building a part of one's own or for changing a look with `Image::setSlices`.
namespace skin {
NineSlice button(Hue hue, float height);
/// Glossy with round ends: a tag, or the fill of a bar.
NineSlice capsule(Hue hue, float height);
/// Dark with round ends: what a number sits in, or the track of a bar.
NineSlice pill(float height);
/// Cream with round ends: a floating message.
NineSlice plate(float height);
NineSlice panel();
NineSlice cell(CellLook look = CellLook::Normal);
/// A cell in a colour.
NineSlice tile(Hue hue);
Picture round(Hue hue);
Picture ribbon(Hue hue);
} // namespace skin

} // namespace brinkfall
