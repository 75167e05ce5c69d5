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

} // namespace brinkfall
