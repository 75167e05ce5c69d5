/*
 * Shows StillBatches the same two batches frame after frame and checks which it counts as still,
 * which as moving, and when the still layer has to be drawn again. The layer remembers earlier
 * frames, so every call of sort is a frame and the number and order of calls matter. Changes are
 * made by editing a batch in place or by passing another camera or shadow number.
 */
#include "engine/render/still_batches.h"
#include "engine/scene/shapes.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using Batch = SceneDrawing::Batch;
using testing::ElementsAre;
using testing::IsEmpty;

/// A board that stands still and a lamp that blinks now and then, as the layer sees them frame after frame.
struct StillBatchesTest : testing::Test {
    StillBatches layer;
    std::vector<Batch> opaque{Batch{.mesh = share(quad({1, 1})), .instances = {{.tint = white}}, .nearest = 2},
                              Batch{.mesh = share(quad({1, 1})), .instances = {{.tint = white}}, .nearest = 1}};
    // Refers into the vector above, so it must come after it, and the vector must not grow. The
    // pointers the tests compare with also rely on this.
    Batch& board = opaque[0];
    Batch& lamp = opaque[1];

    StillBatches::Split sort(std::uint64_t camera = 0, std::uint64_t shadows = 0) {
        return layer.sort(opaque, camera, 0, shadows);
    }
    /// Runs frames until both batches count as still, and returns how many it took.
    int framesUntilStill() {
        // The limit makes a batch that never settles return -1 instead of looping for ever.
        for (int frames = 1; frames < 10'000; ++frames)
            if (sort().still.size() == 2)
                return frames;
        return -1;
    }
};

TEST_F(StillBatchesTest, WhatHoldsStillIsDrawnOnceUntilItOrTheCameraChanges) {
    EXPECT_THAT(sort().still, IsEmpty());
    EXPECT_EQ(framesUntilStill(), StillBatches::firstPatience);
    const StillBatches::Split still = sort();
    EXPECT_THAT(still.still, ElementsAre(&lamp, &board)) << "near to far";
    EXPECT_TRUE(still.layered);
    EXPECT_FALSE(still.redraw) << "drawn in the frame before";

    const StillBatches::Split moved = sort(1);
    EXPECT_FALSE(moved.layered) << "the camera moves";
    // Without a layer even the still batches are handed over as moving, nearest first.
    EXPECT_THAT(moved.moving, ElementsAre(&lamp, &board));
    sort(1);
    // Two frames with the same camera are enough to bring the layer back. The batches do not wait
    // out their patience again, since they did not change themselves.
    EXPECT_TRUE(sort(1).redraw) << "it stopped";
    EXPECT_FALSE(sort(1).redraw);

    lamp.instances[0].tint = rgb(0x202020);
    const StillBatches::Split blink = sort(1);
    // The lamp is still in the drawn layer, so the layer has to be drawn once more without it.
    // After that it can be used again although the lamp is out.
    EXPECT_TRUE(blink.redraw);
    EXPECT_THAT(blink.still, ElementsAre(&board));
    EXPECT_THAT(blink.moving, ElementsAre(&lamp));
    EXPECT_FALSE(sort(1).redraw);

    layer.spoil();
    EXPECT_TRUE(sort(1).redraw) << "a picture was missing";
    EXPECT_FALSE(sort(1).redraw);
}

TEST_F(StillBatchesTest, ALampThatBlinksWaitsLongerEachTimeBeforeItCountsAsStill) {
    std::vector<int> waits;
    for (int blink = 0; blink < 3; ++blink) {
        lamp.instances[0].tint.r = float(blink);
        // This frame shows the change and is not part of the wait counted next. The wait doubles
        // with each blink, from 30 to 60 to 120.
        sort();
        waits.push_back(framesUntilStill());
    }
    EXPECT_THAT(waits, ElementsAre(30, 60, 120));
}

TEST_F(StillBatchesTest, WhatTakesShadowsIsStillOnlyWhileWhatCastsThemIs) {
    lamp.takesShadow = true;
    for (std::uint64_t frame = 0; frame < 100; ++frame) {
        // The shadow number changes every frame, so the lamp, which takes shadows, never settles.
        // The board takes none and becomes still alone after its usual patience.
        const StillBatches::Split split = sort(0, frame);
        EXPECT_EQ(split.still.size(), frame >= StillBatches::firstPatience ? 1 : 0) << frame;
        EXPECT_EQ(split.moving.front(), &lamp);
    }
}

} // namespace
} // namespace brinkfall
