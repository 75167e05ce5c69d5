/*
 * Checks that the marks a lesson lays over the screen point at the right thing, on three window
 * shapes. A test brings a lesson up, waits for its marks to spring in, and works out the target's
 * box, either from a widget as drawn or from points in the world put through the main camera. The
 * shared check then gathers the visible rings and arrows and holds them against that box and the
 * boxes of the words. All boxes are in canvas coordinates, which is what lets pieces on the
 * machine be compared with widgets.
 */
#include "art/icons.h"
#include "art/kit.h"
#include "art/marks.h"
#include "engine/scene/camera.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/layers.h"
#include "game/machine/cabinet_body.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/coin_script.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial.h"
#include "support/quiz_player.h"

namespace brinkfall {
namespace {

using Phase = Tutorial_Manager::Phase;

// An active widget under an inactive ancestor does not show, so the walk goes up to the root.
bool isShown(const Widget& widget) {
    for (const Widget* at = &widget; at; at = at->parent())
        if (!at->active)
            return false;
    return true;
}

// The smallest upright box round the corners. It starts from the first one, so the list must not
// be empty.
Rect boundsOf(std::initializer_list<Vec2> corners) {
    Rect box{*corners.begin(), *corners.begin()};
    for (const Vec2 corner : corners)
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

/// On the canvas, as it is drawn now.
Rect drawnBox(const Widget& widget) {
    // All four corners are needed: for a turned widget, two opposite ones would not span the
    // upright box.
    const Vec2 half = widget.extent() / 2.f;
    return boundsOf({widget.toCanvas(-half), widget.toCanvas(half), widget.toCanvas({-half.x, half.y}),
                     widget.toCanvas({half.x, -half.y})});
}

/// On the canvas, as laid out: a ring's own pulse leaves it out.
Rect laidOutBox(const Widget& widget) {
    const Widget& parent = *widget.parent();
    const Vec2 room = parent.extent();
    // Anchors are fractions of the parent, 0.5 being its centre. In a parent 400 wide, anchors of
    // 0.25 and 0.75, a position of 10 and a size of -20 give a centre at 400 * (0.5 - 0.5) + 10 =
    // 10 and a half width of (400 * 0.5 - 20) / 2 = 90.
    const Vec2 centre = room * ((widget.anchorMin + widget.anchorMax) / 2.f - 0.5f) + widget.position;
    const Vec2 half = (room * (widget.anchorMax - widget.anchorMin) + widget.size) / 2.f;
    return boundsOf({parent.toCanvas(centre - half), parent.toCanvas(centre + half),
                     parent.toCanvas(centre + Vec2(-half.x, half.y)), parent.toCanvas(centre + Vec2(half.x, -half.y))});
}

// Both boxes are upright, so two opposite corners decide it.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

// Covers only the points given, so a caller must pass those that reach furthest on the screen, and
// at least one.
Rect projected(const Camera& camera, std::initializer_list<Vec3> points) {
    Rect box{camera.project(*points.begin()), camera.project(*points.begin())};
    for (const Vec3 point : points)
        box = {glm::min(box.min, camera.project(point)), glm::max(box.max, camera.project(point))};
    return box;
}

/// What a lesson lays over the screen to point at something.
struct Marks {
    std::vector<const Widget*> rings;
    std::vector<const Widget*> arrows;
};

void collectMarks(const Widget& widget, Marks& marks) {
    if (!widget.active)
        return;
    if (const auto* image = dynamic_cast<const Image*>(&widget)) {
        if (image->picture == art::icons::arrow)
            marks.arrows.push_back(&widget);
        if (image->picture == art::kit::ring)
            marks.rings.push_back(&widget);
        // A neon frame marks out the widget it sits in, so that parent is measured as the ring.
        if (image->picture == art::marks::neon_frame)
            marks.rings.push_back(widget.parent());
    }
    for (const auto& child : widget.children())
        collectMarks(*child, marks);
}

// A hidden or fully faded widget is skipped along with everything under it, since an arrow cannot
// cover words that do not show.
void collectWords(const Widget& widget, std::vector<Rect>& words) {
    if (!widget.active || widget.alpha == 0)
        return;
    if (const auto* label = dynamic_cast<const Label*>(&widget); label && !label->text.empty())
        words.push_back(drawnBox(widget));
    for (const auto& child : widget.children())
        collectWords(*child, words);
}

class LessonMarks : public QuizPlayer, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override { options.size = GetParam(); }

    static Tutorial_Manager& tutorial() { return *Estatica._tutorial; }
    static const Widget& canvasRoot() { return *layer(Layer::Hud).parent(); }

    void showLesson(std::string_view words) {
        waitUntil([&] { return sees(words) && canClick("tutorialButton"); });
        wait(0.5); // Until the marks have sprung in.
    }

    /// On the machine, over it, and on the menus.
    static Marks shownMarks() {
        Marks marks;
        std::vector<const Widget*> holders{tutorial().objetoTutorial3D, &layer(Layer::Tutorial)};
        for (const MenuButton* control : _CanvasMainmenu.csc->controls())
            holders.push_back(control->flecha);
        // The search for marks only goes downward, so a holder with a hidden ancestor has to be
        // dropped here.
        for (const Widget* holder : holders)
            if (isShown(*holder))
                collectMarks(*holder, marks);
        return marks;
    }

    /// The interface's words, and the game's name on the marquee.
    static std::vector<Rect> words() {
        std::vector<Rect> all;
        collectWords(canvasRoot(), all);
        // Finds the face by its place, the first child of the marquee's first child, so it depends
        // on the order in which the marquee is built.
        const Node& face = *machine().cabinet->marquee.children().front()->children().front();
        const Mat4 toWorld = face.toWorld();
        const Vec2 half = marqueeSize / 2.f - 0.2f; // Within its bulbs.
        const auto at = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
        all.push_back(projected(*machine().mainCamera,
                                {at(-half.x, -half.y), at(half.x, -half.y), at(-half.x, half.y), at(half.x, half.y)}));
        return all;
    }

    /// Each ring holds the target, and each arrow points at it from clear of every word.
    static void expectPointedAt(const Rect& target, std::string_view lesson) {
        const Marks marks = shownMarks();
        // With no ring the loop below would pass without checking anything. Arrows are optional.
        ASSERT_FALSE(marks.rings.empty()) << lesson;
        for (const Widget* ring : marks.rings)
            EXPECT_TRUE(holds(laidOutBox(*ring), target)) << lesson << ": the ring misses its target";
        const std::vector<Rect> allWords = words();
        for (const Widget* arrow : marks.arrows) {
            const Vec2 half = arrow->extent() / 2.f;
            // The arrow is taken to point along its own upward axis, so its tip is the middle of
            // its top edge, however it is turned.
            const Vec2 tip = arrow->toCanvas({0, half.y});
            const Vec2 heading = glm::normalize(tip - arrow->toCanvas({0, -half.y}));
            bool hits = false;
            // Steps on from the tip in the arrow's direction, at 0, 4, 8 and so on up to 196
            // canvas units. A target further off counts as missed, and one thinner than a step
            // could fall between two samples.
            for (float along = 0; along < 200 && !hits; along += 4)
                hits = target.contains(tip + along * heading);
            EXPECT_TRUE(hits) << lesson << ": the arrow points away from its target";
            // The upright box round a turned arrow is larger than its picture, so words near its
            // empty corners fail too.
            const Rect box = drawnBox(*arrow);
            for (const Rect& word : allWords)
                EXPECT_FALSE(box.overlaps(word)) << lesson << ": the arrow covers words";
        }
    }
};

TEST_P(LessonMarks, TheXpLessonRingsTheLevelAndPointsAtItClearOfWords) {
    // Of the lessons 4 to 8, only 6 is absent from the completed list, which leaves it due; the
    // charm lesson's save below leaves out 5 instead.
    saveVeteran(3, {{"indexTutorial", 4}, {"tutorialesNoLinealesCompletos", R"({"Items":[4,5,7,8]})"}});
    start();
    wait(3);
    machine().CheckLevelUp(31);
    showLesson("toward your XP");
    expectPointedAt(drawnBox(*canvas().levelPanel), "XP");
}

TEST_P(LessonMarks, AMenuLessonRingsItsButton) {
    saveVeteran(8);
    start();
    wait(3);
    // Called directly, with no words to wait for, so only the time for the marks to spring in is
    // waited out.
    _CanvasMainmenu.ResaltaBotonBoosterInventory();
    wait(0.5);
    expectPointedAt(drawnBox(*_CanvasMainmenu.csc->boosterInvertoryButton.button), "boosters");
}

TEST_P(LessonMarks, ThePieceLessonsRingTheirPiece) {
    const auto expectRinged = [](const CoinScript* piece, std::string_view lesson) {
        ASSERT_TRUE(piece) << lesson;
        const Vec3 centre = piece->position();
        const float radius = piece->radius();
        // Four points of the rim, along x and z, stand for a piece lying flat.
        const Rect disc = projected(*machine().mainCamera, {centre + Vec3(-radius, 0, 0), centre + Vec3(radius, 0, 0),
                                                            centre + Vec3(0, 0, -radius), centre + Vec3(0, 0, radius)});
        expectPointedAt(disc, lesson);
    };
    // Gives null when no piece matches, which expectRinged reports as a failure.
    const auto first = [](auto matches) -> const CoinScript* {
        for (const CoinScript* piece : machine().coinVerifier.coinObjects)
            if (matches(*piece))
                return piece;
        return nullptr;
    };

    boot();
    // These two pages come before the question counter's and have to be clicked away first.
    for (const std::string_view page : {"Push Counters", "Big Tip bonus"}) {
        waitUntil([&] { return sees(page) && canClick("tutorialButton"); });
        click("tutorialButton");
    }
    showLesson("Tip this to play");
    expectRinged(first([](const CoinScript& piece) {
                     return piece.specialCounter() && piece.specialCounterActivado == SpecialCounterKind::Question;
                 }),
                 "question counter");
    quit();

    saveVeteran(3, {{"indexTutorial", 4}, {"tutorialesNoLinealesCompletos", R"({"Items":[4,6,7,8]})"}});
    start();
    wait(3);
    // Dropped by hand, so that the lesson comes up and there is a charm to ring.
    _Drop.SoltarCharm(CharmColor::Blue);
    showLesson("You got a charm!");
    expectRinged(first([](const CoinScript& piece) { return piece.charm(); }), "charm");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonMarks,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}, glm::ivec2{720, 960}),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
} // namespace brinkfall
