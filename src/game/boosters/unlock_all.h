#pragma once

namespace brinkfall {

/// Rounds a price up to a multiple of 10.
int AproximaCosto(int cost);
/// The Tips that unlock all boosters at a level index: a sixth of `fullPrice` less for each booster after the first
/// that the player has reached.
int unlockAllPrice(int fullPrice, int level);

} // namespace brinkfall
