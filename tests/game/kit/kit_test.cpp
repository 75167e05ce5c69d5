/*
 * Tests the small UI helpers on a bare stage, without starting a game. The fixture lends its own
 * stage to the global services, and time passes only when a test advances the stage or the object
 * itself. The cases cover button wiring, clip callbacks, dialogs, flip books, texture scrolling
 * and number formats.
 */
#include "game/kit/kit.h"
#include "game/state/services.h"

#include <gmock/gmock.h>

#include <limits>

namespace brinkfall {
namespace {

using testing::ElementsAre;

class Kit : public testing::Test {
protected:
    Kit() { services = {.stage = &stage_}; }
    // Runs before stage_ is destroyed, so services never keeps a pointer to a dead stage.
    ~Kit() override { services = {}; }

    // Advances in whole frames of 1/60 s and drops any fraction: 0.5 s gives 30 frames.
    void wait(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame)
            stage_.advance(1.f / 60);
    }

    // Four pictures at 4 frames per second, so the 0.25 s step in flip moves on by exactly one
    // picture.
    AnimaSpriteUI& addFlipBook(Widget& parent) {
        auto& book = parent.add<AnimaSpriteUI>(Place::fill(), std::vector<Picture>{{"0"}, {"1"}, {"2"}, {"3"}});
        book.fps = 4;
        return book;
    }

    /// The frame shown after each of so many steps.
    static std::string flip(AnimaSpriteUI& book, int steps) {
        std::string shown;
        for (int i = 0; i < steps; ++i) {
            book.advance(0.25f);
            shown += book.picture.name;
        }
        return shown;
    }

    Stage stage_;
    Widget& screen = stage_.canvas;
};

TEST_F(Kit, WiringReplacesAddsOrActsOnce) {
    Button& button = screen.add<Button>(Place::fill(), "button");
    std::string clicks;
    TarvoMono::SetButtonEvent(button, [&] { clicks += "replaced "; });
    // Discards the handler set before it, while AddButtonEvent below keeps this one.
    // SetButtonEventOnce then replaces both and answers just the first of the two clicks that
    // follow.
    TarvoMono::SetButtonEvent(button, [&] { clicks += "first "; });
    TarvoMono::AddButtonEvent(button, [&] { clicks += "second "; });
    button.click();
    TarvoMono::SetButtonEventOnce(button, [&] { clicks += "once"; });
    button.click();
    button.click();
    EXPECT_EQ(clicks, "first second once");
}

TEST_F(Kit, AClipsCallbackComesAtItsEndEvenIfItIsStopped) {
    Widget& panel = screen.add();
    panel.active = false;
    panel.animation.add("in", fadeIn(panel, 1.5f));
    int calls = 0;
    TarvoMono::PlayAnimation(panel, "in", [&] { ++calls; });
    EXPECT_TRUE(panel.active);
    // Stopping the clip neither triggers nor cancels the callback. It still waits for the clip's
    // full 1.5 s, so it is absent at 1.4 s and has come by 3.4 s.
    panel.animation.stop();
    wait(1.4f);
    EXPECT_EQ(calls, 0);
    wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Kit, ADialogBlocksWhatIsBehindItButNotItsCloseButton) {
    Button& behind = screen.add<Button>(Place::fill(), "behind");
    const Dialog dialog = addDialog(screen, {.title = "TITLE", .closeName = "close"});
    for (Button* button : {&behind, dialog.close})
        button->listeners = {[] {}};
    EXPECT_EQ(stage_.canvas.buttonAt({0, 900}), &behind);
    dialog.root.active = true;
    wait(0.5f);
    // The same point found the button behind before the dialog was opened, so nullptr shows that
    // the dialog blocks it.
    EXPECT_EQ(stage_.canvas.buttonAt({0, 900}), nullptr);
    EXPECT_EQ(stage_.canvas.buttonAt(dialog.close->toCanvas()), dialog.close);
}

TEST_F(Kit, AFlipBookRunsOnceOrLoopsOverItsRange) {
    Widget& holder = screen.add();
    AnimaSpriteUI& once = addFlipBook(holder);
    once.desabilitarAlTermianr = true;
    once.play();
    // The first step shows picture 0 and the fifth stays on the last one. The book then switches
    // off its parent, not just itself.
    EXPECT_EQ(flip(once, 5), "01233");
    EXPECT_FALSE(holder.active);

    AnimaSpriteUI& looping = addFlipBook(screen);
    looping.loop = true;
    looping.play();
    // The range counts from one and includes both ends, so 2 to 3 means the pictures named 1 and
    // 2. Picture 0 still appears once, before the loop enters the range.
    looping.setRangoAnim(2, 3);
    EXPECT_EQ(flip(looping, 7), "0121212");
}

TEST_F(Kit, AScrollThatDoesNotLoopEndsExactlyOnItsTarget) {
    animaUVs band;
    band.loop = false;
    band.speed = 0.5f;
    // Each step adds 0.5 * 0.3 = 0.15, so the seventh would reach 1.05. The offset has to stop at
    // exactly 1 and stay there for the remaining steps.
    for (int frame = 0; frame < 10; ++frame)
        band.advance(0.3f);
    EXPECT_EQ(band.material.uvOffset, Vec2(0, 1));
    EXPECT_FALSE(band.autoStart);
}

TEST(Format, NumbersAndTimes) {
    // The negative rows check that the sign is not counted as a digit when grouping. The smallest
    // long long has no positive counterpart, so it cannot be formatted by negating it first.
    const std::pair<long long, std::string_view> numbers[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1600, "1,600"},
        {10000, "10,000"},
        {100000, "100,000"},
        {1000000, "1,000,000"},
        {-100, "-100"},
        {-1000, "-1,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, text] : numbers)
        EXPECT_EQ(withThousands(number), text) << number;
    EXPECT_THAT((std::array{counted(1, "Charm", "Charms"), counted(2, "Silver Counter", "Silver Counters"),
                            counted(0, "Special", "Specials"), counted(10000, "Counter", "Counters")}),
                ElementsAre("1 Charm", "2 Silver Counters", "0 Specials", "10,000 Counters"));
    // Seconds are padded to two digits, and a negative time is shown as zero.
    EXPECT_THAT((std::array{minutesAndSeconds(65), minutesAndSeconds(-3)}), ElementsAre("1:05", "0:00"));
}

} // namespace
} // namespace brinkfall
