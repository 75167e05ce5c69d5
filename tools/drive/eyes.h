#pragma once

#include "drive/player.h"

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

} // namespace brinkfall
