#pragma once

#include "drive/player.h"

// What a player can see of a stage. None of this changes the game.
namespace brinkfall {

class Canvas;
class Stage;

std::vector<Spot> reachableButtons(Canvas& canvas);
std::vector<Spot> pointerTargets(Stage& stage);
std::vector<std::string> visibleTexts(const Stage& stage);
PlayState playState(const Stage& stage);

} // namespace brinkfall
