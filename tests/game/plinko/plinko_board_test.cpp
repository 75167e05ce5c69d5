/*
 * Drops tokens on the plinko board without any graphics and records which pins they light and
 * which bucket they reach. The board reports through callbacks while it is stepped, and the checks
 * are statistical, over many drops.
 */
#include "game/plinko/plinko_board.h"
#include "game/plinko/plinko_layout.h"

#include <gmock/gmock.h>

#include <set>

namespace brinkfall {
namespace {

struct PlinkoBoardTest : testing::Test {
    PlinkoBoardTest() {
        board.onPin = [this](int pin) { lit.insert(pin); };
        board.onLane = [](int) {};
        board.onBucket = [this](int landedIn) { bucket = landedIn; };
    }

    /// The bucket that a token reaches within ten seconds, or -1.
    int drop(float x) {
        bucket = -1;
        board.drop(x);
        for (int step = 0; step < 600 && bucket < 0; ++step)
            board.step(1 / 60.f);
        // Also needed when no bucket was reached, so that the next drop starts on a board without
        // this token.
        board.takeTokenOut();
        return bucket;
    }

    // A game counts when its tokens together light at least 31 different pins. The set ignores
    // repeated hits and is emptied before each game.
    int doubleRewardsInAHundred(std::initializer_list<float> aims) {
        int games = 0;
        for (int game = 0; game < 100; ++game) {
            lit.clear();
            for (const float x : aims)
                drop(x + random.range(-0.1f, 0.1f));
            games += lit.size() >= 31;
        }
        return games;
    }

    Random random;
    // Must stay below `random`, which it is built from: members are initialised in the order of
    // their declaration.
    PlinkoBoard board{random, nullptr};
    std::set<int> lit;
    int bucket = -1;
};

TEST_F(PlinkoBoardTest, EveryTokenReachesABucketAndEveryBucketAndPinIsHit) {
    std::array<int, plinko::bucketCount> landings{};
    for (int i = 0; i <= 1000; ++i) {
        // Runs from -2 to 2 in steps of 0.004, so i = 500 drops at 0.
        const float x = -2 + float(i) / 250;
        ASSERT_GE(drop(x), 0) << "dropped at " << x;
        ++landings[bucket];
    }
    EXPECT_THAT(landings, testing::Each(testing::Gt(100)));
    // `lit` is never emptied in this test, so it gathers the pins of all the drops.
    EXPECT_EQ(lit.size(), plinko::pinPositions().size());
}

TEST_F(PlinkoBoardTest, SpreadTokensOftenEarnTheDoubleRewardAndHeapedOnesRarely) {
    EXPECT_THAT(doubleRewardsInAHundred({-1, 0, 1}), testing::AllOf(testing::Ge(25), testing::Le(80)));
    for (const float x : {0.f, -0.75f, 1.5f})
        EXPECT_LE(doubleRewardsInAHundred({x, x, x}), 20) << "all at " << x;
}

} // namespace
} // namespace brinkfall
