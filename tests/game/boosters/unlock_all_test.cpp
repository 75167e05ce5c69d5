/*
 * Pins the price of unlocking all boosters at the levels around its steps, from the full price
 * down to nothing.
 */
#include "game/boosters/unlock_all.h"

#include "app/modules.h"

#include <gtest/gtest.h>

namespace brinkfall {
namespace {

TEST(UnlockAllPrice, FallsInTensAsBoostersAreReached) {
    resetModules();
    struct Case {
        int fullPrice, level, price;
    };
    // Rows stand on either side of a step: 30 falls to 20 between levels 6 and 7, to 10 between 14
    // and 15, and to 0 between 26 and 27. A full price of 31 first drops to 30 at level 3, still
    // holds at 7 and is 20 at level 10, so the steps depend on the full price and lead to whole
    // tens.
    for (const auto [fullPrice, level, price] : std::initializer_list<Case>{{30, 0, 30},
                                                                            {30, 6, 30},
                                                                            {30, 7, 20},
                                                                            {30, 14, 20},
                                                                            {30, 15, 10},
                                                                            {30, 26, 10},
                                                                            {30, 27, 0},
                                                                            {31, 2, 31},
                                                                            {31, 3, 30},
                                                                            {31, 7, 30},
                                                                            {31, 10, 20}})
        EXPECT_EQ(unlockAllPrice(fullPrice, level), price) << fullPrice << " at level " << level;
}

} // namespace
} // namespace brinkfall
