/*
 * Sends presses, moves and releases to a Stage as a window would and checks what buttons, lists
 * and camera rays make of them. Points are given in canvas units from the middle of the canvas and
 * turned into window points on the way in. Received events take effect in the next advance, so
 * send steps the stage once after each event.
 */
#include "engine/scene/hit_box.h"
#include "engine/scene/stage.h"
#include "engine/text/fonts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/scroll_view.h"
#include "platform/paths.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using Kind = InputEvent::Kind;

struct PointerTest : testing::Test {
    Button& addButton(Widget& parent, Place place) {
        Button& button = parent.add<Button>(place, "button");
        button.listeners = {[this] { ++clicks; }};
        return button;
    }
    void send(Kind kind, Vec2 point) {
        stage.receive({kind, stage.canvas.toWindow(point)});
        stage.advance(fixedStep);
    }
    void tap(Vec2 point) {
        send(Kind::Press, point);
        send(Kind::Release, point);
    }

    Stage stage;
    int clicks = 0;
};

TEST_F(PointerTest, AnAnchoredButtonTakesTapsInItsCornerAtEveryWindowShape) {
    addButton(stage.canvas, Place::bottomRight(-100, -100, 40, 40));
    for (const Vec2 window : {Vec2(540, 960), Vec2(720, 960), Vec2(411, 960), Vec2(3840, 2160)}) {
        stage.canvas.fitWindow(window);
        // The canvas size depends on the window's shape, so the corner is worked out again after
        // each fit.
        const Vec2 middle = stage.canvas.size / 2.f - 100.f;
        clicks = 0;
        // The button is only 40 wide, yet one of these two taps has to count, so it takes taps
        // somewhat beyond its own edges.
        tap(middle + 50.f);
        tap(middle + 60.f);
        EXPECT_EQ(clicks, 1) << window.x;
    }
}

TEST_F(PointerTest, ACoveredDisabledOrAbandonedButtonIsNotClicked) {
    Button& button = addButton(stage.canvas, Place::centre(0, 0, 200, 200));
    send(Kind::Press, {0, 0});
    // The release is far outside the button, whose edge is at 100, so the press is abandoned.
    send(Kind::Release, {400, 0});

    button.interactable = false;
    tap({0, 0});
    // A disabled button still counts as interface under the pointer, so the tap does not seem to
    // be on the scene behind.
    EXPECT_TRUE(stage.pointer.overUi);

    button.interactable = true;
    send(Kind::Press, {0, 0});
    // The cover arrives between press and release, so a press that began on the button must not
    // become a click.
    stage.canvas.add().blocksPointer = true;
    send(Kind::Release, {0, 0});
    // The count was never reset, so this one check speaks for all three attempts.
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AButtonLooksGreyExactlyWhenATapWouldDoNothing) {
    Fonts fonts(findAssets() + "/fonts");
    Button& button = addButton(stage.canvas, Place::centre(0, 0, 200, 200));
    button.add<Image>(Place::fill(), Picture{"face"});
    const auto looksGrey = [&] {
        Painter painter(fonts, Rect::around({0, 0}, stage.canvas.size));
        stage.canvas.paint(painter, {0, 0});
        painter.finish();
        // The face is the only picture, so it is the first triangle of the first batch. An edge
        // above 0 is what this test takes as grey.
        return painter.batches().at(0).triangles.at(0).edge > 0;
    };
    const struct {
        const char* state;
        Action set;
    } states[] = {
        {"wired", [] {}},
        {"not interactable", [&] { button.interactable = false; }},
        {"not wired yet, as a panel's button that wakes late", [&] { button.listeners.clear(); }},
        {"spent, as a button that acts once", [&] { button.listeners = {[&] { button.listeners.clear(); }}; }},
    };
    for (const auto& [state, set] : states) {
        button.interactable = true;
        button.listeners = {[this] { ++clicks; }};
        set();
        // The first tap lets a button that acts once use itself up. Only the second is counted and
        // compared with the look.
        tap({0, 0});
        clicks = 0;
        tap({0, 0});
        EXPECT_EQ(looksGrey(), clicks == 0) << state;
    }
}

TEST_F(PointerTest, ATapWithinOneFrameIsSeenWholeAndAListenerMayRewireItsButton) {
    Button& button = addButton(stage.canvas, Place::centre(0, 0, 200, 200));
    // This listener runs first and empties the list it is in. The counting one after it must still
    // run for this click, as the count of 1 shows.
    button.listeners.insert(button.listeners.begin(), [&] { button.listeners.clear(); });
    stage.receive({Kind::Press, Vec2(0.5f)});
    stage.receive({Kind::Release, Vec2(0.5f)});
    stage.advance(fixedStep);
    // Both events came before this step, yet the release is held back to the next one, so code
    // that looks once a step sees the press.
    EXPECT_TRUE(stage.pointer.pressed && stage.pointer.held);
    stage.advance(fixedStep);
    EXPECT_TRUE(stage.pointer.released);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DraggingAListClicksNothingCoastsOnAndSettlesWithinItsEnds) {
    auto& list = stage.canvas.add<ScrollView>(Place::centre(0, 0, 600, 600), Axis::Vertical, 1200);
    addButton(list.content, Place::fill());
    send(Kind::Press, {0, 200});
    // The drag moves the content by 400 in steps of 50. The list must not be at 500 yet on
    // release, and the rest comes from coasting.
    for (int y = 150; y >= -200; y -= 50)
        send(Kind::Move, {0, y});
    send(Kind::Release, {0, -200});
    EXPECT_LT(list.scroll, 500);
    for (int i = 0; i < 120; ++i)
        stage.advance(fixedStep);
    // Content of 1200 in a window of 600 can scroll by 600 at most, and the list has to stop
    // exactly there.
    EXPECT_FLOAT_EQ(list.scroll, 600);

    tap({0, -400}); // on the button, but outside the list's window
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ARayThroughWhereAThingIsSeenHitsIt) {
    Scene& scene = stage.addScene();
    Camera& camera = stage.addCamera(scene);
    camera.position = {2, 6, 9};
    // The margin shifts where things are seen, so project and ray must both allow for it, or the
    // ray would miss the box.
    camera.bottomMargin = 150;
    const HitBox& box = scene.root.add(Vec3(1, 0, 0)).add<HitBox>("box", Vec3(0, 1, -1), Vec3(0.2f));
    stage.canvas.fitWindow({411, 960});
    const Vec2 seenAt = camera.project(box.worldPosition());
    EXPECT_TRUE(box.cast(camera.ray(seenAt)));
    EXPECT_FALSE(box.cast(camera.ray(seenAt + Vec2(80, 0))));
}

} // namespace
} // namespace brinkfall
