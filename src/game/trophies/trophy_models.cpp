/*
 * Builds one trophy model for each level from simple shapes. buildModel() works upwards from the
 * floor with a running height: steps, block, stem, then the cup, whose parts are placed from the
 * bottom of the bowl. Shapes are gathered by colour, stone apart from metal, because a tint covers
 * all that a mesh holds at that moment. Parts with colours of their own must therefore join after
 * the tint.
 */
#include "game/trophies/trophy_models.h"

#include "engine/scene/shapes.h"
#include "game/kit/theme.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr float stepHeight = 0.04f;
constexpr Vec3 blockSize{0.42f, 0.2f, 0.34f};
constexpr float bowlHeight = 0.42f;
constexpr float bowlRadius = 0.235f;

// The level at which each ornament appears.
constexpr int handlesFrom = 2;
constexpr int lidFrom = 3;
constexpr int starFrom = 5;
constexpr int columnsFrom = 6;
constexpr int wingsFrom = 8;
constexpr int crownFrom = 10;

struct Grade {
    Color metal;
    Color stone;
    int steps;
};
constexpr Color bronze = rgb(0xE08A4C);
constexpr Color silver = rgb(0xDCE4F4);
constexpr Color gold = rgb(0xFFC63C);
// Indexed by level - 1. The metal changes at levels 4 and 7, and a step is added at 2, 5 and 8.
constexpr std::array<Grade, grandestTrophyLevel> grades{{
    {bronze, rgb(0x7A4430), 0},
    {bronze, rgb(0x7A4430), 1},
    {bronze, rgb(0x2E8A58), 1},
    {silver, rgb(0x2858C8), 1},
    {silver, rgb(0x2858C8), 2},
    {silver, rgb(0x149C9C), 2},
    {gold, rgb(0xC02858), 2},
    {gold, rgb(0xC02858), 3},
    {gold, rgb(0x7438E0), 3},
    {gold, rgb(0xF4ECFF), 3},
}};

Mesh withMirrorImage(Mesh half) {
    // The half is copied before it grows, so it is mirrored once. It should lie on one side of x =
    // 0: a handle's point at 0.36 gets a twin at -0.36.
    return half.add(Mesh(half).scale({-1, 1, 1}));
}

// Ten corners, 36 degrees apart, take turns between the full radius and half of it. The first is
// at angle 0, so a point faces straight up.
Mesh star(float radius) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = pi / 5 * float(corner);
        outline.push_back(Vec2(-std::sin(angle), std::cos(angle)) * (corner % 2 ? radius / 2 : radius));
    }
    return extrusion(outline, radius / 2, radius / 6);
}

/// Its foot is at height 0, and the bowl starts at `length`.
Mesh stem(float length) {
    // Pairs of radius and height. The foot's heights are fixed and the others are shares of
    // `length`, so 0.6 * length must stay above 0.055. The shortest stem, 0.14, gives 0.084.
    return lathe({{0.15f, 0},
                  {0.14f, 0.025f},
                  {0.05f, 0.055f},
                  {0.035f, length * 0.6f},
                  {0.07f, length * 0.8f},
                  {0.04f, length}},
                 14);
}

// These are placed from the bottom of the bowl.

Mesh bowl() {
    constexpr float r = bowlRadius;
    constexpr float h = bowlHeight;
    // The outline climbs the outside, crosses the rim and drops to the axis at 0.42 - 0.15 = 0.27,
    // which makes the cup hollow.
    return lathe({{0.04f, 0},
                  {0.13f, 0.04f},
                  {0.19f, 0.12f},
                  {r - 0.015f, 0.25f},
                  {r, h - 0.04f},
                  {r + 0.025f, h - 0.025f},
                  {r + 0.025f, h},
                  {r - 0.01f, h},
                  {0, h - 0.15f}});
}

Mesh handles() {
    // Both ends lie just inside the bowl's wall, which hides the joints: the upper one at 0.22,
    // where the wall is at about 0.23.
    return withMirrorImage(tube({{0.22f, 0.33f, 0},
                                 {0.28f, 0.375f, 0},
                                 {0.335f, 0.36f, 0},
                                 {0.36f, 0.3f, 0},
                                 {0.335f, 0.21f, 0},
                                 {0.27f, 0.14f, 0},
                                 {0.16f, 0.09f, 0}},
                                0.022f, 6));
}

Mesh wings(int feathers) {
    Mesh wing;
    for (int feather = 0; feather < feathers; ++feather) {
        const float length = 0.46f - 0.055f * float(feather);
        // Each feather is first moved to stand on its root, so that the turn swings it about that
        // end. The first is 0.46 long and leans 24 degrees; a fifth is 0.24 long and leans 88.
        wing.add(sphere(0.5f, 8)
                     .scale({0.1f, length, 0.04f})
                     .move({0, length / 2, 0})
                     .turn({0, 0, -24 - 16 * float(feather)})
                     .move({0.15f, 0.14f, 0}));
    }
    return withMirrorImage(wing);
}

Mesh lid() {
    return lathe({{bowlRadius, 0}, {0.16f, 0.05f}, {0.04f, 0.08f}, {0.025f, 0.1f}, {0.045f, 0.125f}, {0, 0.16f}})
        .move({0, bowlHeight, 0});
}

Mesh crown(Color metal) {
    constexpr int points = 8;
    Mesh ring;
    for (int point = 0; point < points; ++point)
        ring.add(lathe({{0.06f, 0}, {0.008f, 0.12f}}, 5)
                     .tint(metal)
                     .add(sphere(0.026f, 6).tint(palette::coral).move({0, 0.13f, 0}))
                     .move({0, bowlHeight, bowlRadius - 0.03f})
                     .turn({0, 360.f / points * float(point), 0}));
    return ring;
}

Mesh topOfCup(int level, Color metal) {
    Mesh top = bowl();
    // Wings take the place of the handles, while the other ornaments add up. Level 8 has three
    // feathers a side and level 10 has five.
    if (level >= wingsFrom)
        top.add(wings(level - wingsFrom + 3));
    else if (level >= handlesFrom)
        top.add(handles());
    if (level >= lidFrom)
        top.add(lid());
    if (level >= starFrom)
        top.add(star(0.05f + 0.007f * float(level)).move({0, bowlHeight + 0.19f, 0.03f}));
    // The crown joins after this tint, which would paint its coral beads in metal.
    top.tint(metal);
    return level >= crownFrom ? top.add(crown(metal)) : top;
}

// `level` must be from 1 to grandestTrophyLevel, as the table is read without a check.
TrophyModel buildModel(int level) {
    const auto [metal, stone, steps] = grades[level - 1];
    Mesh plinth;
    Mesh trim;
    float height = 0;
    // Counts down so that the widest step lies at the bottom: three steps are 0.74, 0.66 and 0.58
    // wide under a block of 0.42. Odd steps are metal, so the one under the block is too.
    for (int step = steps; step > 0; --step, height += stepHeight) {
        const Vec3 size{blockSize.x + 0.08f + 0.08f * float(step), stepHeight, blockSize.z + 0.06f * float(step)};
        (step % 2 ? trim : plinth).add(roundedBox(size, 0.012f, 1).move({0, height + stepHeight / 2, 0}));
    }
    const float middle = height + blockSize.y / 2;
    plinth.add(roundedBox(blockSize, 0.025f, 1).move({0, middle, 0}));
    trim.add(extrusion(roundedRectangle({0.28f, 0.15f}, 0.04f, 3), 0.02f).move({0, middle, blockSize.z / 2}));
    if (level >= columnsFrom)
        trim.add(withMirrorImage(cylinder(0.028f, blockSize.y, 8)
                                     .add(sphere(0.042f, 8).move({0, blockSize.y / 2 + 0.02f, 0}))
                                     .move({blockSize.x / 2 + 0.03f, middle, blockSize.z / 2 - 0.02f})));
    height += blockSize.y;

    // Each step lifts the cup by 0.04 and takes 0.01 off the stem, so three steps raise the bowl
    // from 0.37 to 0.46.
    const float stemLength = 0.17f - 0.01f * float(steps);
    trim.add(stem(stemLength).move({0, height, 0}));
    height += stemLength;
    return {.plinth = share(plinth.tint(stone)),
            .cup = share(trim.tint(metal).add(topOfCup(level, metal).move({0, height, 0}))),
            .numberAt = {0, middle, blockSize.z / 2 + 0.025f},
            .medalAt = {0, height + 0.215f, bowlRadius + 0.035f}};
}

} // namespace

TrophyModels buildTrophyModels() {
    TrophyModels models;
    for (int level = 1; level <= grandestTrophyLevel; ++level)
        models[level - 1] = buildModel(level);
    return models;
}

} // namespace brinkfall
