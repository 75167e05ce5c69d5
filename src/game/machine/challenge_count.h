#pragma once

namespace brinkfall {

/// Counts a booster for the daily challenge a little later, when its toast has been seen.
void countBoosterUse(float delay = 2);

} // namespace brinkfall
