/*
 * Checks the two halves of a wheel spin: which row a roll draws, and how the wheel slows down onto
 * that row's segment. The draw is counted over the whole range of rolls, and the landing is
 * followed frame by frame.
 */
#include "engine/core/math.h"
#include "game/wheels/wheel_motion.h"
#include "game/wheels/wheel_prizes.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

// Rolls run from 0 to 100 with both ends, which makes 101, so the counts of a wheel add up to 101.
// The extra roll goes to the first row.
std::array<int, wheelSegments> rollsForEachRow(const WheelRows& table) {
    std::array<int, wheelSegments> rolls{};
    for (int roll = 0; roll <= 100; ++roll)
        ++rolls[WheelDraw::rowForRoll(roll, table).id];
    return rolls;
}

TEST(WheelDraw, GivesEachRowItsWeightAndTheFirstOneMore) {
    using testing::ElementsAre;
    EXPECT_THAT(rollsForEachRow(Spinner().spinnerCounterTable), ElementsAre(21, 5, 15, 20, 25, 5, 5, 5));
    EXPECT_THAT(rollsForEachRow(DailySpinner().dailySpinnerCounterTable), ElementsAre(11, 23, 2, 19, 15, 6, 20, 5));
    EXPECT_THAT(rollsForEachRow(ProSpinner().proSpinnerCounterTable), ElementsAre(28, 30, 1, 14, 10, 1, 2, 15));
}

TEST(WheelLanding, SlowsWithoutAJumpFromAnyAngleOntoItsSegment) {
    constexpr float frame = 1.f / 60;
    for (const WheelRow& row : Spinner().spinnerCounterTable) {
        for (float from = 0; from < 360; from += 17) {
            const Landing landing(from, row.id, row.animationTime);
            ASSERT_FLOAT_EQ(landing.angleAt(0), from);
            // Starting from the top speed makes the first step of the landing match the spin
            // before it.
            float step = wheelTopSpeed * frame;
            for (float time = 0; time < row.animationTime; time += frame) {
                const float next = landing.angleAt(time + frame) - landing.angleAt(time);
                ASSERT_GE(next, 0);
                ASSERT_NEAR(next, step, 0.1f) << "at " << time << " s from " << from;
                step = next;
            }
            // A row rests its id in segments short of a full turn. The remainder lies around 0, so
            // 359.99 degrees counts as 0.01 away.
            const float rest = landing.angleAt(row.animationTime) + float(row.id) * segmentDegrees;
            EXPECT_NEAR(std::remainder(rest, 360.f), 0, 0.01f);
        }
    }
}

} // namespace
} // namespace brinkfall
