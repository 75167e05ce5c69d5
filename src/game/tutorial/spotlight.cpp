/*
 * Keeps marks over parts of the 3D scene and dims the canvas around the lit one. A SceneMark turns
 * its block into a position and size on each update, and Spotlight's draw reads these to place the
 * hole.
 */
#include "game/tutorial/spotlight.h"

#include "art/tutorial.h"
#include "engine/scene/camera.h"
#include "engine/ui/painter.h"
#include "game/kit/theme.h"

#include <algorithm>

namespace brinkfall {
namespace {

const Color shadeColor = withAlpha(palette::night, 0.66f);
constexpr float softEdge = 44;
constexpr float cornerRadius = 120;

} // namespace

// In perspective any corner may be the outermost, so all eight are projected and the rectangle
// grows to hold them.
void SceneMark::update(float) {
    const Vec2 middle = camera_.project(block.centre());
    Rect seen{middle, middle};
    for (const float x : {block.min.x, block.max.x})
        for (const float y : {block.min.y, block.max.y})
            for (const float z : {block.min.z, block.max.z}) {
                const Vec2 corner = camera_.project({x, y, z});
                seen = {glm::min(seen.min, corner), glm::max(seen.max, corner)};
            }
    position = parent()->fromCanvas(seen.centre());
    size = seen.size();
}

// The picture of a round hole is cut into quarters for the corners; its middle and its rim are stretched over the rest.
void Spotlight::draw(Painter& painter, Vec2 extent) const {
    const Rect area = Rect::around(Vec2(0), extent);
    const auto lit = std::ranges::find_if(children(), [](const auto& mark) { return mark->active; });
    // With no mark on, everything is dimmed evenly.
    if (lit == children().end()) {
        if (painter.begin({}, area))
            painter.rectangle(area, {}, shadeColor);
        return;
    }
    if (!painter.begin({art::tutorial::hole}, area))
        return;

    // A mark of 200 by 100 gives a hole of 288 by 188. Its corners are then 120 wide but 94 high,
    // since half the hole is the limit and they must not overlap.
    const Rect hole = Rect::around((*lit)->position, (*lit)->size + 2 * softEdge);
    const Vec2 corner = glm::min(Vec2(cornerRadius), hole.size() / 2.f);
    // The outer cuts never lie inside the hole, so a hole that passes the area's edge leaves an
    // empty band there, not an inverted one.
    const Vec2 cuts[] = {glm::min(area.min, hole.min), hole.min, hole.min + corner, hole.max - corner, hole.max,
                         glm::max(area.max, hole.max)};
    constexpr float uvCuts[] = {0.01f, 0.01f, 0.5f, 0.5f, 0.99f, 0.99f};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            painter.rectangle({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                              {{uvCuts[x], uvCuts[y]}, {uvCuts[x + 1], uvCuts[y + 1]}}, shadeColor);
}

} // namespace brinkfall
