/*
 * Models the fixed parts of the cabinet, and the two signs that hang on it. Most shapes are made
 * for the left side and mirrored about middleX. Brass and lacquer parts from the various helpers
 * are gathered in two meshes, which addCabinetBody turns into one node each at the end; parts with
 * a picture or an animation of their own become nodes at once. The signs are built apart, and
 * their nodes are returned to the caller.
 */
#include "game/machine/cabinet_body.h"

#include "art/machine.h"
#include "engine/scene/shapes.h"
#include "game/kit/theme.h"
#include "game/state/estatica.h"

namespace brinkfall {
namespace {

using namespace table;

constexpr float frameWidth = 0.3f;
constexpr float outerLeft = cabinetLeft - frameWidth;
// Measured from the middle, so that the cabinet stays symmetrical when frameWidth changes.
constexpr float outerWidth = 2 * (middleX - outerLeft);
constexpr float bulbRadius = 0.046f;
constexpr float trimRadius = 0.03f;

constexpr float pillarFront = boardZ + 0.3f;
constexpr float railBackY = sideWall.max.y + 0.16f;
constexpr float railFrontY = bedTop + 0.12f;

constexpr Vec3 marqueeFoot{middleX, boardTop + 0.02f, boardZ + 0.62f};
constexpr float marqueeLean = -16;

// A tenth as high as it is wide. The product is worked out from left to right in floats; brackets
// around 44 / 440 would make it an integer division, and the height 0.
constexpr Vec2 fasciaSize{outerWidth + 0.1f, (outerWidth + 0.1f) * 44 / 440};
constexpr float fasciaLean = -48;

/// An upright face from `left` to its mirror image.
Mesh facingFront(float left, float bottom, float top, float z) {
    return quad({2 * (middleX - left), top - bottom}).move({middleX, (bottom + top) / 2, z});
}

/// An upright face at `x` that looks to the right, given by the heights of its back and front ends.
Mesh facingRight(float x, float bottom, Vec2 backZY, Vec2 frontZY) {
    // Both ends are (z, y) pairs, hence the swapped members. The corners run clockwise from the
    // top left as seen from the right, the order that the other quads here keep from their own
    // visible side.
    return quad({x, frontZY.y, frontZY.x}, {x, backZY.y, backZY.x}, {x, bottom, backZY.x}, {x, bottom, frontZY.x});
}

// Adds the board and its glass as nodes, and the rest to the two meshes, which show up only when
// the caller makes nodes of them.
void addBoard(Node& root, Mesh& brass, Mesh& lacquer) {
    root.add(share(facingFront(cabinetLeft, chuteToeY, boardTop, boardZ)), materials::unlit(art::machine::board));
    root.add(share(facingFront(cabinetLeft, glassBottom, boardTop, glassZ + 0.08f)),
             materials::unlit(art::machine::glass, Blend::Additive));

    // The funnel: a brass rail on a lacquered cheek.
    const std::vector<Vec2> cheek{
        {cabinetLeft, sideWall.max.y}, {bedLeft, sideWall.max.y}, Vec2(rampFoot), Vec2(rampHead)};
    // Sets the rail a little lower than the cheek's slope and in front of it.
    const Vec3 underRail{0, -0.035f, 0.06f};
    lacquer.add(onBothSides(extrusion(cheek, 0.2f).move({0, 0, boardZ + 0.02f})));
    brass.add(onBothSides(
        tube({rampHead + underRail, rampFoot + underRail, Vec3(bedLeft - trimRadius, sideWall.max.y, slotZ + 0.06f)},
             0.04f)));

    // A slim shaft: the lit pins' heads are their own nodes, and a plain pin's is a flat, polished cap.
    const Mesh shaft = cylinder(pinShaftRadius, pinShaftLength, 6).turn({90, 0, 0}).move({0, 0, pinShaftLength / 2});
    // The profile is given as radius and height, and the turn points its axis along +z, out of the
    // board. The 0.01 sinks the cap into the shaft's end, so that no gap shows.
    const Mesh cap = lathe({{0.03f, 0}, {0.052f, 0.008f}, {0.05f, 0.02f}, {0, 0.024f}}, 12)
                         .turn({90, 0, 0})
                         .move({0, 0, pinShaftLength - 0.01f});
    // A strip pin's shaft is dark bronze, which the camera sees above its head: a bright one would read as a cap.
    for (const Vec3 pin : stripPins)
        brass.add(onBothSides(Mesh(shaft).tint(rgb(0x4A3048)).move({pin.x, pin.y, boardZ})));
    // Studs are placed just as listed, whereas stripPins holds one side and is mirrored. Each stud
    // starts from a copy of the shaft, as `add` changes the mesh that it is called on.
    for (const Vec3 stud : studs)
        brass.add(Mesh(shaft).add(cap).move({stud.x, stud.y, boardZ}));

    // The chute that lays Counters flat, and the scraper under it.
    const float toeZ = boardZ + chuteDepth;
    // The chute drops by chuteDepth over a depth of chuteDepth, which makes it a slope of 45
    // degrees.
    const Vec3 head{bedLeft, chuteToeY + chuteDepth, boardZ};
    const Vec3 toe{bedLeft, chuteToeY, toeZ};
    lacquer.add(quad(head, mirrored(head), mirrored(toe), toe).shade(head, rgb(0x8070A0), toe, white));
    brass.add(tube({toe, mirrored(toe)}, 0.022f));
    lacquer.add(facingFront(bedLeft, plateTop, chuteToeY, toeZ).tint(rgb(0x604070)));
}

/// Lays the bed's top, or the trial one that `camaTest` asks for: in brass, in chrome, or with a lit brink.
void CamasTestManager(Node& root, const Material& cloth) {
    // Trial 3 keeps the cloth and adds a neon strip along the brink; a value other than 1, 2 or 3
    // gives the plain cloth.
    const int trial = Estatica.camaTest;
    root.add(share(topOf(bed)), trial == 1 ? materials::brass : trial == 2 ? materials::chrome : cloth);
    if (trial == 3)
        root.add(share(box({bed.size().x, 0.02f, 0.06f})), materials::neon(rgb(0x2EF2DC)),
                 Vec3(middleX, bedTop, brinkZ));
}

void addBed(Node& root, Mesh& brass, Mesh& lacquer) {
    Material cloth = materials::unlit(art::machine::bed);
    // Set on the cloth alone; the brass and chrome of a trial bed keep their own setting.
    cloth.takesShadow = true;
    CamasTestManager(root, cloth);
    root.add(share(onBothSides(topOf(sideWall))), materials::unlit(art::machine::wing));

    const float wallTop = sideWall.max.y;
    lacquer.add(onBothSides(facingRight(bedLeft, bedTop, {boardZ, wallTop}, {sideWallEnd, wallTop})
                                .shade({0, bedTop, 0}, rgb(0x504070), {0, wallTop, 0}, white)));
    lacquer.add(onBothSides(quad({cabinetLeft, wallTop, sideWallEnd}, {bedLeft, wallTop, sideWallEnd},
                                 {bedLeft, pitFloor, sideWallEnd}, {cabinetLeft, pitFloor, sideWallEnd})
                                .shade({0, 0.4f, 0}, rgb(0x100820), {0, wallTop, 0}, white)));
    // Moved out by the tube's radius, so that the trim ends flush with bedLeft and does not reach
    // over the bed.
    const float edgeX = bedLeft - trimRadius;
    brass.add(onBothSides(tube(
        {{edgeX, wallTop, boardZ}, {edgeX, wallTop, sideWallEnd}, {cabinetLeft, wallTop, sideWallEnd}}, trimRadius)));
    brass.add(onBothSides(tube({{edgeX, wallTop, sideWallEnd}, {edgeX, bedTop - 0.3f, sideWallEnd}}, trimRadius)));
}

/// The tray glows with arrows that run down into it; the gutters are dark.
void addPits(Node& root) {
    const Color deep = rgb(0x0A1030);
    Mesh pits = facingFront(bedLeft, pitFloor, bedTop, brinkZ)
                    .mapInto({{0, 0}, {5, 2.4f}})
                    .shade({0, bedTop, 0}, rgb(0x486890), {0, pitFloor, 0}, white);
    // topOf reads just the upper height of a block, so the 0 in the first corner has no effect:
    // the floor lies at pitFloor.
    pits.add(topOf({{cabinetLeft, 0, sideWallEnd}, {2 * middleX - cabinetLeft, pitFloor, cabinetFront}})
                 .mapInto({{0, 0}, {7, 4}})
                 .shade({0, 0, brinkZ - 0.5f}, deep, {0, 0, cabinetFront}, white));
    Material flow = materials::unlit(art::machine::chevrons);
    // The faces are mapped to several repeats of the picture, 5 by 2.4 on the upright one, so it
    // has to tile. The offset runs through one whole repeat in 1.4 seconds at an even speed, which
    // hides the jump when the clip loops.
    flow.tiles = true;
    Node& node = root.add(share(pits), flow);
    node.animation.addOnShow("flow",
                             Clip(1.4f).looping().track(node.material.uvOffset.y, {{0, 1}, {1.4f, 0, Ease::Linear}}));
}

/// The path of the frame at `x`: down the pillar, along the side wall, and down again to the front.
std::vector<Vec3> framePath(float x) {
    // addFrame relies on these four points by index: 1 is the corner at the pillar's foot, 2 the
    // end of the side wall, and 3 the front.
    return {{x, boardTop, pillarFront},
            {x, railBackY, pillarFront},
            {x, sideWall.max.y + 0.04f, sideWallEnd},
            {x, railFrontY, cabinetFront}};
}

void addFrame(Node& root, const Lamps& lamps, Mesh& brass, Mesh& lacquer) {
    const std::vector<Vec3> inner = framePath(cabinetLeft);
    const std::vector<Vec3> outer = framePath(outerLeft);
    // The pillar's inner flank. The loop then adds the frame's face between the two paths, piece
    // by piece.
    Mesh side = facingRight(cabinetLeft, pitFloor, {boardZ, boardTop}, {pillarFront, boardTop}).tint(rgb(0x9080B0));
    for (size_t i = 1; i < inner.size(); ++i) {
        side.add(quad(outer[i - 1], inner[i - 1], inner[i], outer[i]));
        // The first piece runs down the pillar at pillarFront and already has its flank; the two
        // further forward get one here, down to pitFloor.
        if (inner[i].z > pillarFront)
            side.add(facingRight(cabinetLeft, pitFloor, {inner[i - 1].z, inner[i - 1].y}, {inner[i].z, inner[i].y})
                         .shade({0, 0.3f, 0}, rgb(0x102040), {0, railBackY, 0}, rgb(0xB0A0C0)));
    }
    lacquer.add(onBothSides(side));
    brass.add(onBothSides(tube(inner, trimRadius).add(tube(outer, 1.3f * trimRadius))));

    const float leftMiddle = outerLeft + frameWidth / 2;
    brass.add(onBothSides(
        roundedBox({frameWidth + 0.14f, 0.13f, 0.3f}, 0.05f).move({leftMiddle, railBackY + 0.04f, pillarFront})));
    // Bulbs go through `lamps` and not into a mesh, so onBothSides cannot mirror them and the loop
    // visits both sides.
    for (const float x : {leftMiddle, 2 * middleX - leftMiddle}) {
        std::vector<Vec3> path = framePath(x);
        path.front().y -= 0.3f;
        // Ends the row at 85% of the last stretch, short of the front edge.
        path.back() = glm::mix(path[2], path[3], 0.85f);
        std::vector<Vec3> bulbs = pointsAlong(path, 18);
        // Keeps bulbs out of the brass collar that sits on this corner, so fewer than 18 may
        // remain.
        std::erase_if(bulbs, [&](Vec3 bulb) { return glm::distance(bulb, path[1]) < 0.25f; });
        // One offset serves both stretches: the 0.07 forward lifts bulbs off the upright pillar,
        // and the 0.07 upward off the rail. Both exceed bulbRadius.
        lamps.addBulbs(root, bulbs, bulbRadius).position = {0, 0.07f, 0.07f};
    }
}

/// A lacquered sign with a brass rim, facing +z.
void addSignBoard(Node& parent, Vec2 size, float cornerRadius, Picture face) {
    const std::vector<Vec2> outline = roundedRectangle(size, cornerRadius);
    parent.add(share(extrusion(outline, 0.24f).move({0, 0, -0.12f})), materials::unlit(face));
    parent.add(share(tube(atDepth(outline, 0), 0.038f, 6, true)), materials::brass);
}

} // namespace

// The profile starts slightly behind the origin and closes at radius 0 in front, so a head placed
// on a surface is seated in it. It faces +z, like the caps of the plain pins.
Mesh pinHead() {
    return lathe({{0.036f, -0.012f}, {0.05f, 0.004f}, {0.046f, 0.026f}, {0.026f, 0.042f}, {0, 0.047f}}, 12)
        .turn({90, 0, 0});
}

Mesh slab(Block block, float radius) {
    return roundedBox(block.size(), radius).move(block.centre());
}

Mesh onBothSides(Mesh left) {
    // Flipping x and moving by 2 * middleX turns x into 2 * middleX - x: with middleX at 1, 0.2
    // lands at 1.8. The copy is needed because scale and move would otherwise change the left half
    // itself.
    return left.add(Mesh(left).scale({-1, 1, 1}).move({2 * middleX, 0, 0}));
}

Mesh topOf(Block block) {
    const auto [min, max] = block;
    return quad({min.x, max.y, min.z}, {max.x, max.y, min.z}, max, {min.x, max.y, max.z});
}

void addCabinetBody(Node& root, const Lamps& lamps) {
    Mesh brass;
    Mesh lacquer;
    addBoard(root, brass, lacquer);
    addBed(root, brass, lacquer);
    addPits(root);
    addFrame(root, lamps, brass, lacquer);
    // Must follow the four helpers, so that the meshes are complete when they become nodes.
    root.add(share(brass), materials::brass);
    root.add(share(lacquer), materials::lacquer);

    // The front leans out toward its foot, so that it fills a tall screen.
    const Vec3 top{outerLeft, railFrontY - 0.3f, cabinetFront + 0.25f};
    // Falls 2.6 while coming 1.6 forward, and is 0.25 wider on each side than at the top.
    const Vec3 foot{outerLeft - 0.25f, top.y - 2.6f, top.z + 1.6f};
    root.add(share(quad(top, mirrored(top), mirrored(foot), foot)), materials::unlit(art::machine::body));
}

Node& addMarquee(Node& root, const Lamps& lamps) {
    Node& marquee = root.add(Vec3(middleX, marqueePlayY, 0));
    // Taking off the marquee's own position puts the hinge exactly at marqueeFoot. The returned
    // node itself is not turned, so moving it carries the leaning sign along on upright axes.
    Node& hinge = marquee.add(marqueeFoot - marquee.position);
    hinge.rotation = fromEuler({marqueeLean, 0, 0});
    // Raised by half its height, so that the sign turns about its lower edge; the negative lean
    // tips its top backward.
    Node& sign = hinge.add(Vec3(0, marqueeSize.y / 2, 0));
    addSignBoard(sign, marqueeSize, 0.3f, art::machine::marquee);
    // The row of bulbs runs 0.1 inside the sign's edge on each side.
    lamps.addBulbs(sign, pointsAlong(atDepth(roundedRectangle(marqueeSize - 0.2f, 0.21f), 0.06f), 38, true),
                   bulbRadius);
    return marquee;
}

Node& addFascia(Node& root, const Lamps& lamps) {
    Node& hinge = root.add(Vec3(middleX, railFrontY, cabinetFront));
    hinge.rotation = fromEuler({fasciaLean, 0, 0});
    // Hangs from the hinge by its upper edge, so here a negative lean swings the foot forward.
    Node& sign = hinge.add(Vec3(0, -fasciaSize.y / 2, 0.02f));
    addSignBoard(sign, fasciaSize, 0.14f, art::machine::fascia);
    lamps.addBulbs(sign, {{-1.84f, 0, 0.06f}, {-1.6f, 0, 0.06f}, {1.6f, 0, 0.06f}, {1.84f, 0, 0.06f}}, bulbRadius);
    // Returns the sign and not its hinge: what the caller adds to it lies in the sign's own tilted
    // plane.
    return sign;
}

} // namespace brinkfall
