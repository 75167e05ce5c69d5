/*
 * Checks the sums that fit the picture to the screen: the lens for each camera, how it changes
 * from the design shape of 9:16, and how far things move down below a notch. Shapes are given as
 * height over width, so a larger number is a taller screen.
 */
#include "game/screen/aspect.h"
#include "game/screen/notch.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

TEST(ScreenFitting, TheLensFollowsTheScreensShape) {
    EXPECT_EQ(lensFor(CameraRole::machine, 2340.f / 1080), 51);
    EXPECT_EQ(lensFor(CameraRole::machine, 1920.f / 1080), 50);
    EXPECT_EQ(lensFor(CameraRole::machine, 4.f / 3), 49);
    EXPECT_EQ(lensFor(CameraRole::spinner, 9.f / 16), 44);
}

TEST(ScreenFitting, OnlyAWiderScreenChangesTheLens) {
    // The camera already shows more around the design frame on a taller screen, so its picture keeps its size there.
    for (const CameraRole role : {CameraRole::machine, CameraRole::spinner, CameraRole::challengerComplete}) {
        EXPECT_FLOAT_EQ(lensChange(role, 1920.f / 1080), 1);
        EXPECT_FLOAT_EQ(lensChange(role, 2520.f / 1080), 1);
    }
    // The spinner's lens is 44 at this shape and 48 at the design shape.
    EXPECT_FLOAT_EQ(lensChange(CameraRole::spinner, 4.f / 3), 44.f / 48);
    EXPECT_FLOAT_EQ(lensChange(CameraRole::challengerComplete, 1.5f), 1);
}

TEST(ScreenFitting, TheNarrowPlinkoBoardComesCloserOnATallScreenAsFarAsItsWidthAllows) {
    EXPECT_FLOAT_EQ(lensChange(CameraRole::plinko, 1920.f / 1080), 1);
    // 9:18 is an eighth taller than 9:16, and the board grows by as much.
    EXPECT_FLOAT_EQ(lensChange(CameraRole::plinko, 2.f), 16.f / 18);
    const float nineByTwentyOne = lensChange(CameraRole::plinko, 21.f / 9);
    // The full step would be 16/21, but the board's width stops it sooner, and so a still taller
    // screen changes nothing more.
    EXPECT_GT(nineByTwentyOne, 16.f / 21);
    EXPECT_FLOAT_EQ(lensChange(CameraRole::plinko, 24.f / 9), nineByTwentyOne);
}

TEST(ScreenFitting, TheExtraMoveGrowsWithTheNotchUpToItsCap) {
    const auto extra = [](DynamicNotch rule, float top) {
        return rule.GetDynamicNotchExtraDownPx({.screenHeight = 2400, .top = top});
    };
    // These values fit 18 plus whatever the notch has beyond 132: 150 gives 18 + 18 = 36, and 300
    // would give 186 but is capped at 80. A cap of 0 means no cap, and a baseline of 140 gives 18
    // + 10 = 28.
    EXPECT_FLOAT_EQ(extra({}, 100), 18);
    EXPECT_FLOAT_EQ(extra({}, 150), 36);
    EXPECT_FLOAT_EQ(extra({}, 300), 80);
    EXPECT_FLOAT_EQ(extra({.dynamicNotchMaxExtraDownPx = 0}, 300), 186);
    EXPECT_FLOAT_EQ(extra({.dynamicNotchUsarProfundidadReal = false}, 300), 18);
    EXPECT_FLOAT_EQ(extra({.dynamicNotchBaselineTopUnsafePxOverride = 140}, 150), 28);
}

} // namespace
} // namespace brinkfall
