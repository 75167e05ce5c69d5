/*
 * Moves tweens and widget clips forward by hand and checks the values they write and the callbacks
 * they run. Time passes only through advance, so each expected value follows from the sum of the
 * steps.
 */
#include "engine/animation/tweens.h"
#include "engine/ui/widget.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

TEST(Tweens, TwoOnOneValueBothCompleteAndADelayedOneStartsFromWhereTheValueIsThen) {
    Tweens tweens;
    float value = 0;
    int completed = 0;
    tweens.to(value, 10, 1, {.ease = Ease::Linear, .onComplete = [&] { ++completed; }});
    tweens.to(value, 20, 1, {.ease = Ease::Linear, .delay = 1, .onComplete = [&] { ++completed; }});
    // Six steps make 1.5 seconds. The first tween ends at 1 second with the value at 10, and the
    // second, halfway through, gives 10 + (20 - 10) * 0.5 = 15. Had it taken its start when it was
    // created, the result would be 10.
    for (int i = 0; i < 6; ++i)
        tweens.advance(0.25f);
    EXPECT_FLOAT_EQ(value, 15);
    tweens.complete(&value);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(tweens.isRunning(&value));
}

TEST(Tweens, AKilledTweenNeverCompletes) {
    Tweens tweens;
    float value = 0;
    tweens.to(value, 10, 1, {.onComplete = [] { FAIL(); }});
    tweens.kill(&value);
    tweens.advance(2);
    EXPECT_EQ(value, 0);
}

TEST(Animation, AQueuedLoopFollowsItsIntroAndRunsItsActionsOnceARound) {
    Widget widget;
    int rounds = 0;
    widget.animation.add("in", Clip(1).track(widget.alpha, {{0, 0}, {1, 1, Ease::Linear}}));
    widget.animation.add("idle", Clip(1).looping().at(0, [&] { ++rounds; }));
    widget.animation.play("in");
    widget.animation.queue("idle");
    // Checked before any advance: the intro's first key must already hold, or the widget would
    // show for a frame at full strength.
    EXPECT_EQ(widget.alpha, 0);
    // 3.5 seconds are one of intro and two and a half of the loop, whose start is passed at 1, 2
    // and 3 seconds. The spare half round keeps rounding in the steps from changing the count.
    for (int i = 0; i < 35; ++i)
        widget.advance(0.1f);
    EXPECT_EQ(widget.alpha, 1);
    EXPECT_TRUE(widget.animation.isPlaying("idle"));
    EXPECT_EQ(rounds, 3);
    EXPECT_THROW(widget.animation.play("misspelt"), std::logic_error);
}

TEST(Animation, AnOnShowClipStartsAgainWhenAnAncestorComesBack) {
    Widget root;
    Widget& panel = root.add();
    Widget& child = panel.add();
    child.animation.addOnShow("in", Clip(1).track(child.scale, {{0, 0}, {1, 1, Ease::Linear}}));
    root.advance(2);
    panel.active = false;
    root.advance(1);
    EXPECT_EQ(child.scale, 1);
    panel.active = true;
    root.advance(0.25f);
    // The clip had ended at 1, so 0.25 shows it running anew, though only the parent was switched.
    EXPECT_FLOAT_EQ(child.scale, 0.25f);
}

} // namespace
} // namespace brinkfall
