#pragma once

#include "game/challenge/challenge.h"

namespace brinkfall {

/// Adds one to a counter of the daily challenge, if the player has reached its level, and repaints its panel.
void countForChallenge(int ChallengeCounters::*counter);
/// Counts a booster a little later, when its toast has been seen.
void countBoosterUse(float delay = 2);

} // namespace brinkfall
