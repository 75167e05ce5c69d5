#pragma once

#include "engine/text/text_style.h"

namespace brinkfall {

namespace palette {
inline constexpr Color night = rgb(0x120B33);
inline constexpr Color indigo = rgb(0x2A1A70);
inline constexpr Color plum = rgb(0x55208A);
inline constexpr Color lacquer = rgb(0x8E1F5E);
inline constexpr Color brass = rgb(0xE0A23B);
inline constexpr Color bulb = rgb(0xFFF1B8);
inline constexpr Color ink = rgb(0x1B0B3A);
inline constexpr Color lilac = rgb(0xCDBDFF);
inline constexpr Color gold = rgb(0xFFC629);
inline constexpr Color blue = rgb(0x2FA8FF);
inline constexpr Color green = rgb(0x45CC3A);
inline constexpr Color coral = rgb(0xFF5A64);
inline constexpr Color teal = rgb(0x2EF2DC);
inline constexpr Color pink = rgb(0xFF62B8);
inline constexpr Color purple = rgb(0x9257FF);
inline constexpr Color silver = rgb(0xCBD6EA);
} // namespace palette

/// The colours that the kit's parts come in. Green means go or buy, blue a video, coral danger or attention.
enum class Hue { Blue, Green, Pink, Purple, Gold, Coral, Teal, Silver };

namespace type {
inline constexpr TextStyle display{.font = "LeagueSpartan-Black.otf",
                                   .size = 120,
                                   .footColor = rgb(0xF1E6FF),
                                   .outlineColor = palette::ink,
                                   .outline = 0.09f,
                                   .drop = 0.05f,
                                   .lineHeight = 1.05f};
inline constexpr TextStyle title = display.sized(72);
inline constexpr TextStyle button = display.sized(56);
inline constexpr TextStyle number = button;
/// For what was won.
inline constexpr TextStyle prize = [] {
    TextStyle style = display.colored(rgb(0xFFFBD6));
    style.footColor = rgb(0xFFB020);
    return style;
}();
inline constexpr TextStyle label{
    .font = "LeagueSpartan-Bold.otf", .size = 32, .outlineColor = palette::ink, .outline = 0.09f, .lineHeight = 1.1f};
inline constexpr TextStyle body{.font = "Lato-Bold.ttf", .size = 36, .color = palette::lilac, .lineHeight = 1.3f};
inline constexpr TextStyle small = body.sized(28);
/// What a dialog has to say, in lines of even length, so that no word is left on a line of its own.
inline constexpr TextStyle message = [] {
    TextStyle style = body.sized(46).colored(white);
    style.balanced = true;
    return style;
}();
/// Dark words on a cream plate.
inline constexpr TextStyle onPlate{
    .font = "LeagueSpartan-Black.otf", .size = 48, .color = palette::indigo, .lineHeight = 1.05f};
} // namespace type

} // namespace brinkfall
