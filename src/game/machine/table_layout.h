#pragma once

#include "engine/core/math.h"

#include <array>

/// The measures of the pusher table, from which both its rigid bodies and its look are built. They decide how the
/// machine pays: after any change, run the tests in tests/game/machine.
namespace brinkfall::table {

inline constexpr float middleX = 5.5f;

/// The same place on the other side of the machine. Paired things are given for the left.
constexpr Vec3 mirrored(Vec3 point) {
    return {2 * middleX - point.x, point.y, point.z};
}

/// A box along the world's axes.
struct Block {
    Vec3 min;
    Vec3 max;

    constexpr Vec3 size() const { return max - min; }
    constexpr Vec3 centre() const { return (min + max) / 2.f; }
};

constexpr Block mirrored(Block block) {
    return {{2 * middleX - block.max.x, block.min.y, block.min.z},
            {2 * middleX - block.min.x, block.max.y, block.max.z}};
}

/// Every piece, pin and post is a disc around its own z axis: unrotated, it stands on edge and faces the player.
struct DiscSize {
    float radius;
    float thickness;
};

inline constexpr DiscSize counterSize{0.165f, 0.05f}; ///< Also of a special counter, before its scale.
inline constexpr float specialCounterScale = 1.3f;
inline constexpr DiscSize giantSize{0.36f, 0.11f};
inline constexpr DiscSize charmSize{0.22f, 0.07f};
inline constexpr DiscSize hammerSize{0.22f, 0.07f};

// The inside of the cabinet.
inline constexpr float cabinetLeft = 3.82f;
inline constexpr float cabinetRight = 2 * middleX - cabinetLeft;
inline constexpr float cabinetFront = 4.15f;
inline constexpr float ceiling = 30;    ///< Unseen panes reach this high, so that nothing is thrown out.
inline constexpr float pitFloor = 0.1f; ///< Of the tray and the gutters.

// The bed, its side walls, and the pits around it.
inline constexpr float bedTop = 1;
inline constexpr float bedLeft = 4.3f;
inline constexpr float bedRight = 2 * middleX - bedLeft;
inline constexpr float brinkZ = 3.4f;
inline constexpr float boardZ = -0.45f; ///< The face of the back board.
inline constexpr float sideWallEnd = 2.5f;
inline constexpr Block bed{{bedLeft, pitFloor, boardZ}, {bedRight, bedTop, brinkZ}};
/// As it is seen; clear panes carry on above it.
inline constexpr Block sideWall{{cabinetLeft, pitFloor, boardZ}, {bedLeft, 1.5f, sideWallEnd}};
/// A piece is scored when its centre enters one of these.
/// The gutter reaches high enough to take a large piece that stands on a sunken bouncer post.
inline constexpr Block gutter{{cabinetLeft, -1, sideWallEnd}, {bedLeft, 0.8f, brinkZ}};
inline constexpr Block tray{{cabinetLeft, -1, brinkZ}, {cabinetRight, 0.45f, cabinetFront}};
/// The unseen footing of the bed's front. Its z is a tunable.
inline constexpr Vec3 underBoxSize{bedRight - bedLeft, 0.5f, 1.2f};

// The plate. With the default tunables its face strokes from z 0.45 to 1.55, and to 2.55 as a bulldozer.
inline constexpr float plateTop = 1.25f;
inline constexpr float plateParentZ = 3.02f; ///< What the start position is measured from.
inline constexpr Vec3 plateOrigin{middleX, 0, -2.16f};
inline constexpr float plateLimitZ = -1.06f;
/// Relative to the plate's origin.
inline constexpr Block plate{{bedLeft - middleX, bedTop, -0.6f}, {bedRight - middleX, plateTop, 2.61f}};

// The back board: Counters fall down a slot between it and the glass.
inline constexpr float boardTop = 4.2f; ///< A taller board would make all else small on a portrait screen.
inline constexpr float slotDepth = 0.07f;
inline constexpr float slotZ = boardZ + slotDepth / 2;
inline constexpr float glassZ = boardZ + slotDepth;
inline constexpr float glassBottom = 2;
/// At the board's foot a 45 degree chute lays Counters flat. Under its toe a scraper goes down to the plate.
inline constexpr float chuteDepth = 0.15f;
inline constexpr float chuteToeY = 1.45f;
/// The upper face of the funnel ramp, in the slot. Below its foot the slot is as wide as the bed.
inline constexpr Vec3 rampHead{cabinetLeft, 2.27f, slotZ};
inline constexpr Vec3 rampFoot{bedLeft, 1.95f, slotZ};

// The pin strips. Strip 1 is the left one.
inline constexpr DiscSize pinSize{0.025f, 0.2f}; ///< Before the pin scale tunable.
inline constexpr float pinBounciness = 0.12f;
inline constexpr int pinsPerStrip = 9;
/// Three chevrons, close under one another. The upper pins shelter the lower ones, which makes a strip take a minute or
/// two to fill; with the rows well apart it takes ten seconds.
inline constexpr std::array<Vec3, pinsPerStrip> stripPins{{
    {4.2f, 3.3f, slotZ},
    {4.72f, 3.52f, slotZ},
    {5.24f, 3.3f, slotZ},
    {4.2f, 3.04f, slotZ},
    {4.72f, 3.26f, slotZ},
    {5.24f, 3.04f, slotZ},
    {4.2f, 2.78f, slotZ},
    {4.72f, 3.0f, slotZ},
    {5.24f, 2.78f, slotZ},
}};
/// Plain pins, which never light. They stand in the lanes between the others, so that no Counter falls straight
/// through.
inline constexpr std::array<Vec3, 4> studs{
    {{middleX, 3.71f, slotZ}, {4.98f, 2.3f, slotZ}, {middleX, 2.3f, slotZ}, {6.02f, 2.3f, slotZ}}};
/// The lit panel behind a strip's pins.
inline constexpr Block stripPanel{{3.95f, 2.48f, boardZ}, {5.45f, 3.82f, boardZ}};

/// Of pin `index` in strip 1 or 2.
constexpr Vec3 pinPosition(int strip, int index) {
    return strip == 1 ? stripPins[index] : mirrored(stripPins[index]);
}

// The boosters that rise out of the gutters, as they stand when raised. Lowered, they are `boosterTravel` further down.
inline constexpr float boosterTravel = 1.05f;
inline constexpr Block boosterWall{{bedLeft - 0.08f, 0.4f, sideWallEnd}, {bedLeft, 1.5f, brinkZ}};
inline constexpr DiscSize postSize{0.14f, 1.1f}; ///< Its axis is upright.
inline constexpr Vec3 postCentre{bedLeft - postSize.radius, 0.9f, (sideWallEnd + brinkZ) / 2};

// Where taps land and pieces enter.
inline constexpr Block tapGlass{{cabinetLeft, bedTop, glassZ}, {cabinetRight, boardTop, glassZ + 0.02f}};
inline constexpr float dropMinX = 4;
inline constexpr float dropMaxX = 7;
inline constexpr Vec3 EntryA{middleX, 4.1f, slotZ};
inline constexpr Vec3 bigCoinSpawn{middleX, 3, 1.3f};
inline constexpr std::array<Vec3, 5> cascadaPositionsA{
    {{4.6f, 3.2f, 0.1f}, {5.1f, 3.6f, 0.3f}, {4.7f, 4, 0.5f}, {5.25f, 4.4f, 0.1f}, {4.9f, 4.8f, 0.3f}}};
inline constexpr std::array<Vec3, 5> cascadaPositionsB{
    {{5.9f, 3.4f, 0.3f}, {6.4f, 3.8f, 0.1f}, {5.75f, 4.2f, 0.5f}, {6.3f, 4.6f, 0.3f}, {6.05f, 5, 0.1f}}};
/// What the first heap is measured from.
inline constexpr Vec3 playFieldOrigin{5.516f, 0, 0.62f};
/// A Counter that drops in here rings on the plate.
inline constexpr Block plateZone{{bedLeft, plateTop, boardZ}, {bedRight, chuteToeY, 0.45f}};
/// A piece whose centre is in here lies on the table.
inline constexpr Block tableZone{{cabinetLeft, 0.8f, boardZ}, {cabinetRight, 1.6f, brinkZ + 0.1f}};

} // namespace brinkfall::table
