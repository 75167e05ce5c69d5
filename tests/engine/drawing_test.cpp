/*
 * Follows the interface from widgets to what is drawn. A Painter turns a widget tree into batches,
 * and into marks from which ChangedAreas finds what to draw again. placeInLayers gets marks made
 * by hand, and the text tests call layOutText directly. Batches and marks are read only after
 * finish.
 */
#include "engine/render/changed_areas.h"
#include "engine/render/interface_layers.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "platform/paths.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

struct DrawingTest : testing::Test {
    Fonts fonts{findAssets() + "/fonts"};
};

TEST_F(DrawingTest, PicturesShareADrawCallUnlessThatWouldChangeWhatIsOnTop) {
    const auto drawsFor = [this](float thirdX) {
        Widget root;
        root.add<Image>(Place::centre(-50, 0, 100, 100), Picture{"a"});
        root.add<Image>(Place::centre(0, 0, 100, 100), Picture{"b"});
        // At 200 the third picture starts at 150, clear of the second, which ends at 50, so it can
        // join the first one's draw call. At 50 it overlaps the second and must be drawn after it,
        // which takes a third call.
        root.add<Image>(Place::centre(thirdX, 0, 100, 100), Picture{"a"});
        Painter painter(fonts, Rect::around({0, 0}, {1000, 1000}));
        root.paint(painter, {1000, 1000});
        painter.finish();
        return painter.batches().size();
    };
    EXPECT_EQ(drawsFor(200), 2);
    EXPECT_EQ(drawsFor(50), 3);
}

TEST_F(DrawingTest, OnlyWhereAShapeAppearsGoesChangesOrChangesPlaceIsDrawnAgain) {
    const Rect area = Rect::around({0, 0}, {1000, 1000});
    Widget root;
    auto& back = root.add<Image>(Place::centre(0, 0, 600, 600), Picture{"panel"});
    auto& counter = root.add<Image>(Place::centre(-200, -200, 100, 50), Picture{"digits"});
    auto& toast = root.add<Image>(Place::centre(200, 200, 100, 100), Picture{"toast"});
    toast.active = false;
    root.add<Image>(Place::centre(400, 400, 50, 50), Picture{"corner"});
    ChangedAreas changes;
    // Each call paints the whole tree and compares it with the call before, so an expectation
    // covers only the changes made since the last one. Leaving a call out would add its changes to
    // the next.
    const auto changed = [&] {
        Painter painter(fonts, area);
        root.paint(painter, area.size());
        painter.finish();
        return changes.update(painter.marks(), area);
    };
    const auto around = [](Vec2 centre, Vec2 size) { return std::vector{Rect::around(centre, size)}; };

    EXPECT_THAT(changed(), testing::Contains(Rect::around({0, 0}, {600, 600}))) << "all of it is new";
    EXPECT_THAT(changed(), testing::IsEmpty());
    counter.color = rgb(0xFF0000);
    EXPECT_EQ(changed(), around({-200, -200}, {100, 50}));
    toast.active = true;
    EXPECT_EQ(changed(), around({200, 200}, {100, 100}));
    // The toast now comes after the corner picture instead of before it. As only the order of
    // these two changed, drawing either place again accounts for it.
    toast.bringToFront();
    EXPECT_THAT(changed(), testing::AnyOf(around({200, 200}, {100, 100}), around({400, 400}, {50, 50})))
        << "one of the two changed places";
    back.bringToFront();
    // The counter and the toast lie within the panel, so its area covers them. The corner picture
    // begins at 375, beyond the panel's edge at 300, and is left alone.
    EXPECT_EQ(changed(), around({0, 0}, {600, 600})) << "the panel went over the rest";
}

TEST_F(DrawingTest, TextWrapsWhereThereIsRoomAndShrinksWhereThereIsNone) {
    const TextStyle style{.font = "Lato-Bold.ttf", .size = 40};
    const TextLayout tall = layOutText(fonts, "Don’t forget your Daily Challenges", style, {350, 200});
    EXPECT_EQ(tall.lines.size(), 2);
    EXPECT_EQ(tall.size, 40);
    // "Don’t forget your" has 17 characters with its two inner spaces. The curly apostrophe counts
    // as one glyph despite its three bytes in UTF-8, and the space at the break is not counted.
    EXPECT_EQ(tall.lines[0].glyphs.size(), 17);

    // A height of 40 has room for one line at this size, so the text has to shrink instead of
    // wrapping.
    const TextLayout low = layOutText(fonts, "Don’t forget your Daily Challenges", style, {450, 40});
    ASSERT_EQ(low.lines.size(), 1);
    // Line widths are per unit of text size, hence the product. The lower limit makes sure the
    // text shrinks no further than it must.
    EXPECT_THAT(low.lines[0].width * low.size, testing::AllOf(testing::Gt(420), testing::Le(450)));
}

TEST(InterfaceLayers, ShapesThatHoldStillGoIntoTheLowestLayerThatKeepsTheOrderOfWhatOverlaps) {
    constexpr bool still = true;
    constexpr bool moves = false;
    // One drawn shape with the places expected for it. A place is a layer and whether the shape
    // goes into that layer's still part or among what is drawn over it.
    struct Shape {
        Rect bounds;
        bool still;
        LayerPlace place; // with three layers
        LayerPlace withOne;
    };
    const Rect left = Rect::around({-200, 0}, {300, 300});
    const Rect right = Rect::around({200, 0}, {300, 300});
    const Rect whole = Rect::around({0, 0}, {1000, 1000});
    // A row of two tiles, rays turning on the left one, words over them, a bulb blinking over all and a badge over it.
    const Shape shapes[] = {
        {whole, still, {0, true}, {0, true}},
        {left, still, {0, true}, {0, true}},
        {right, still, {0, true}, {0, true}},
        {left, moves, {0, false}, {0, false}},
        {Rect::around({-200, 0}, {100, 50}), still, {1, true}, {0, false}},
        {Rect::around({200, 0}, {100, 50}), still, {0, true}, {0, true}},
        {whole, moves, {1, false}, {0, false}},
        {Rect::around({0, 0}, {20, 20}), still, {2, true}, {0, false}},
    };
    std::vector<Painter::Mark> marks;
    std::vector<bool> stillness;
    for (const Shape& shape : shapes) {
        // All marks have the same look, so only bounds, order and stillness can tell them apart.
        marks.push_back({.look = 0, .bounds = shape.bounds, .brush = {}, .fillsArea = false});
        stillness.push_back(shape.still);
    }
    // Pointers to members choose which column of the table to compare with, so one loop checks
    // both layer counts.
    for (const auto& [layers, expected] : {std::pair(3, &Shape::place), std::pair(1, &Shape::withOne)}) {
        const std::vector<LayerPlace> places = placeInLayers(marks, stillness, layers);
        for (size_t i = 0; i < marks.size(); ++i)
            EXPECT_EQ(places[i], shapes[i].*expected) << "shape " << i << " with " << layers << " layers";
    }
}

TEST_F(DrawingTest, BalancedTextLeavesNoWordAloneAndKeepsItsLineBreaks) {
    TextStyle style{.font = "Lato-Bold.ttf", .size = 40};
    const std::string text = "Your save was damaged, so a new game was started.\nThe file was kept.";
    // Holds style by reference, so the second call sees the balanced flag set in between.
    const auto widths = [&] {
        std::vector<float> each;
        for (const TextLine& line : layOutText(fonts, text, style, {860, 400}).lines)
            each.push_back(line.width);
        return each;
    };
    const std::vector<float> filled = widths();
    style.balanced = true;
    const std::vector<float> balanced = widths();
    // Filled, the first sentence leaves its last word alone; balanced, its two lines are alike.
    ASSERT_EQ(filled.size(), 3);
    ASSERT_EQ(balanced.size(), 3);
    EXPECT_LT(filled[1], filled[0] / 3);
    EXPECT_GT(balanced[1], balanced[0] * 0.7f);
    // The line after the explicit break stands by itself, and balancing must not pull words across
    // the break.
    EXPECT_EQ(balanced[2], filled[2]);
}

} // namespace
} // namespace brinkfall
