#pragma once

#include "drive/player.h"
#include "engine/core/picture.h"

#include <span>

// What a player can see of a stage. None of this changes the game.
namespace brinkfall {

class Canvas;
class Fonts;
class Stage;

std::vector<Spot> reachableButtons(Canvas& canvas);
std::vector<Spot> pointerTargets(Stage& stage);
std::vector<std::string> visibleTexts(const Stage& stage);
/// The visible texts of the interface that had to shrink below this size, in canvas pixels, to fit their boxes.
std::vector<std::string> crampedTexts(const Stage& stage, Fonts& fonts, float smallest);
PlayState playState(const Stage& stage);
/// What a framed picture lets stray, switched on or not, as laid out before any clip moves it: each of its children
/// whose box leaves the frame's inner edge, and each part of it that leaves the canvas. Pictures of light may spread.
std::vector<std::string> strayWidgets(const Canvas& canvas, std::span<const Picture> light);
/// The texts and the buttons that take a tap, that show and lie on one another within a panel, a child of a layer, as
/// laid out before any clip moves them. A text is the box of its letters. One may lie on another that holds it, as a
/// badge on its button or a label on its pill; a button that fills a picture holds what the picture does; and whatever
/// keeps the pointer from what lies behind it, as a shade, a page or a lock does, covers what is wholly behind it.
std::vector<std::string> overlappingWidgets(const Canvas& canvas, Fonts& fonts);

} // namespace brinkfall
