/*
 * Builds the boardwalk scene and the wheels that stand on it, out of generated meshes.
 * addWheelBody hangs the still parts, such as the stand and the garland, on a root, and the wheel
 * itself on a head that sways. It returns the nodes that are to be moved afterwards: the rotor,
 * the hub and the pointer are separate children of the head, so each can move without the others.
 * Positions are relative to the axle, which is the root's origin.
 */
#include "game/wheels/wheel_scenery.h"

#include "engine/scene/shapes.h"
#include "game/kit/kit.h"
#include "game/kit/scenery.h"
#include "game/state/services.h"
#include "game/wheels/wheel_looks.h"
#include "game/wheels/wheel_motion.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr int roundSides = 64;
constexpr int rimBulbs = 24;
constexpr float floorY = -3.42f;
constexpr float rimFront = 0.16f;
constexpr float hingeY = 2.56f;
constexpr float outline = 0.035f;
// Tips a shape made round the upright axis so that the axis points at the viewer. Heights in a
// lathe profile then become depths, with larger ones nearer the front.
constexpr Vec3 faceForward{90, 0, 0};
/// Flat brass that faces the camera mirrors nothing, so it is lit from within.
constexpr Material gilt{.color = rgb(0xFFD050), .glow = 0.55f};

/// A point at this height above the axle, carried clockwise round it.
Vec3 around(float degrees, float radius, float z) {
    // The minus sign makes the angle clockwise, as the wheel's own angle is: 0 is the top, and 90
    // is the right-hand side at (radius, 0).
    return fromEuler({0, 0, -degrees}) * Vec3(0, radius, z);
}

Mesh hoop(float radius, float thickness, float z, int sides = roundSides) {
    return torus(radius, thickness, sides, 8).turn(faceForward).move({0, 0, z});
}

/// A bevelled shape with an ink line around it, as the icons have.
void addInked(Node& parent, const std::vector<Vec2>& shape, float depth, Material material, Vec3 at) {
    // The lowest and highest points set the ends of the shading, so it spans the shape whatever
    // its size. The shape must have at least one point, or there is no minimum to take.
    const auto [foot, top] = std::ranges::minmax(shape, {}, [](Vec2 point) { return point.y; });
    const Mesh body = extrusion(shape, depth, 0.05f).shade({0, foot.y, 0}, rgb(0xD8A890), {0, top.y, 0}, white);
    Node& node = parent.add(share(body), material, at);
    node.add(share(tube(atDepth(shape, depth / 2 - 0.08f), outline, 6, true)), materials::ink);
}

void addStand(Node& parent, const WheelLook& look, const Lamps& lamps) {
    Material shadow = materials::unlit(art::kit::glow, Blend::Alpha);
    shadow.color = palette::night;
    // Lies 0.01 above the floor, because two surfaces at the same height would flicker through
    // each other.
    parent.add(share(quad({7, 4.4f}).turn({-90, 0, 0})), shadow, Vec3(0, floorY + 0.01f, 0));

    const std::vector<Vec2> post{{-1.05f, floorY + 0.3f}, {1.05f, floorY + 0.3f}, {0.4f, -1.4f}, {-0.4f, -1.4f}};
    const Mesh shaded = extrusion(post, 0.4f).shade({0, -2.9f, 0}, white, {0, -2.3f, 0}, rgb(0x504070));
    parent.add(share(shaded), Material{.color = look.body}, Vec3(0, 0, -0.5f));
    parent.add(share(tube(atDepth(post, -0.3f), 0.055f, 8, true)), materials::brass);
    parent.add(share(disc(0.23f)), materials::unlit(look.hub), Vec3(0, -2.76f, -0.28f));
    parent.add(share(hoop(0.24f, 0.03f, -0.28f, 24)), materials::brass, Vec3(0, -2.76f, 0));

    // The foot of the stand is centred 0.2 above the floor and is 0.4 high, so it rests exactly on
    // the planks. The panel and the bulbs that follow use the same height, and lie further forward
    // to show in front of it.
    addInked(parent, roundedRectangle({2.9f, 0.4f}, 0.15f), 1.1f, gilt, {0, floorY + 0.2f, -0.2f});
    parent.add(share(extrusion(roundedRectangle({2.6f, 0.2f}, 0.09f), 0.02f)), Material{.color = look.body},
               Vec3(0, floorY + 0.2f, 0.36f));
    lamps.addBulbs(parent, pointsAlong({{-1.15f, floorY + 0.2f, 0.45f}, {1.15f, floorY + 0.2f, 0.45f}}, 7), 0.06f);
}

/// Stacks of Counters on the planks at each side; the front ones fill the foreground of a screen taller than 9:16.
void addTakings(Node& parent) {
    struct Stack {
        Vec2 at;
        int coins;
    };
    // Must equal the height of the coin's profile below, or the coins of a stack would sink into
    // each other or float. Coin 3 of a stack, counted from 0, stands 0.3 above the floor.
    constexpr float thickness = 0.1f;
    const SharedMesh coin = share(lathe({{0.27f, 0}, {0.31f, 0.03f}, {0.31f, 0.075f}, {0.27f, 0.1f}, {0, 0.1f}}, 14)
                                      .shade({0, 0, 0}, rgb(0x905020), {0, 0.06f, 0}, white));
    // The first number is the place across, the second the depth, and the last the count of coins.
    // The sine shifts each coin by up to 0.03 sideways, the same way on each run, so that the
    // stacks look piled by hand.
    for (const Stack stack : {Stack{{-2.25f, -0.6f}, 7},
                              {{-1.85f, 0.2f}, 4},
                              {{-2.45f, 0.7f}, 2},
                              {{2.2f, -0.5f}, 5},
                              {{1.9f, 0.45f}, 2},
                              {{-2.05f, 3.2f}, 6},
                              {{-1.7f, 3.8f}, 2},
                              {{2.1f, 3.3f}, 8},
                              {{1.75f, 3.9f}, 1}})
        for (int i = 0; i < stack.coins; ++i)
            parent.add(coin, Material{.color = palette::gold, .finish = Finish::Metal},
                       Vec3(stack.at.x + 0.03f * std::sin(2.4f * float(i)), floorY + thickness * float(i), stack.at.y));
}

/// Swags of bulbs hung high behind the wheel, where a screen taller than 9:16 shows sky between the title and the
/// wheel.
void addGarland(Node& parent, const Lamps& lamps) {
    constexpr float z = -1.6f;
    constexpr float top = 4.05f;
    constexpr float sag = 0.35f;
    std::vector<Vec3> wire;
    // Adds a low point halfway between each pair of hooks. Between -3.6 and -1.2 it lies at -2.4,
    // at a height of 4.05 - 0.35 = 3.7. The first hook has no neighbour yet and adds none.
    for (const float x : {-3.6f, -1.2f, 1.2f, 3.6f}) {
        if (!wire.empty())
            wire.push_back({(wire.back().x + x) / 2, top - sag, z});
        wire.push_back({x, top, z});
    }
    const std::vector<Vec3> path = pointsAlong(wire, 25);
    parent.add(share(tube(path, 0.02f, 5)), materials::ink);
    std::vector<Vec3> bulbs;
    // Takes every other point from the second on, so the garland's first hook carries no bulb.
    for (size_t i = 1; i < path.size(); i += 2)
        bulbs.push_back(path[i] + Vec3(0, -0.1f, 0.06f));
    lamps.addBulbs(parent, bulbs, 0.07f);
}

void addAura(Node& parent, Color color) {
    Material light = materials::unlit(art::kit::rays, Blend::Additive);
    light.color = withAlpha(color, 0.55f);
    // A ring, because the wheel would hide the middle.
    constexpr float reach = 5.4f;
    // The picture is mapped over the full square from -reach to reach, so the ring shows the outer
    // part of the rays undistorted, as if the middle had been cut out.
    const Mesh ring = lathe({{reach, 0}, {wheelRadius, 0}}, 16).turn(faceForward).mapFront({Vec2(-reach), Vec2(reach)});
    Node& rays = parent.add(share(ring), light, Vec3(0, -0.1f, -1.4f));
    constexpr float period = 60;
    // Six degrees a second. A loop ends on a full 360, which looks the same as 0, so the restart
    // does not show.
    rays.animation.addOnShow("turn", Clip(period).looping().drive([&rays](float time) {
        rays.rotation = fromEuler({0, 0, 360 * time / period});
    }));
}

void addRim(Node& head, const WheelLook& look, const Lamps& lamps) {
    constexpr float inner = wheelFaceRadius;
    constexpr float middle = (inner + wheelRadius) / 2;
    // Runs from the outer back edge over the raised middle to the inner edge, as pairs of radius
    // and depth. The flat strip around `middle` is where the bulbs sit.
    const std::vector<Vec2> profile{{wheelRadius, -0.25f},      {wheelRadius, rimFront - 0.06f},
                                    {middle + 0.08f, rimFront}, {middle - 0.08f, rimFront},
                                    {inner, rimFront - 0.06f},  {inner, -0.05f}};
    head.add(share(lathe(profile, roundSides).turn(faceForward)), Material{.color = look.body});
    head.add(share(hoop(wheelRadius, 0.055f, rimFront - 0.04f).add(hoop(inner, 0.045f, rimFront - 0.04f))),
             materials::brass);
    // Reaches past the brass hoop's 0.055 by the width of the outline, so that a thin dark edge
    // shows around the rim.
    head.add(share(lathe({{wheelRadius + 0.055f + outline, 0}, {wheelRadius, 0}}, roundSides).turn(faceForward)),
             materials::ink, Vec3(0, 0, 0.06f));

    std::vector<Vec3> bulbs;
    // The bulbs are 15 degrees apart and start at 7.5, so two of them flank the top evenly.
    for (int i = 0; i < rimBulbs; ++i)
        bulbs.push_back(around((float(i) + 0.5f) * 360 / rimBulbs, middle, rimFront + 0.12f));
    lamps.addBulbs(head, bulbs, 0.082f);
}

void addSunbeams(Node& head) {
    constexpr int beams = 24;
    std::vector<Vec2> star;
    // Long and short points alternate every 7.5 degrees, 48 in all. The negative angle lists them
    // anticlockwise, the order in which the crown's and the pointer's points are given too.
    for (int i = 0; i < 2 * beams; ++i)
        star.emplace_back(around(float(-i) * 180 / beams, wheelRadius + (i % 2 == 0 ? 0.3f : 0.02f), 0));
    addInked(head, star, 0.12f, gilt, {0, 0, -0.15f});
}

/// What the pointer hangs from: a lit brass bar, or a crown.
void addMount(Node& head, WheelTrim trim, const Lamps& lamps) {
    const Vec3 at{0, hingeY, 0.5f};
    if (trim == WheelTrim::Crown) {
        const std::vector<Vec2> crown{{-0.42f, -0.14f}, {0.42f, -0.14f}, {0.58f, 0.42f}, {0.25f, 0.19f},
                                      {0, 0.52f},       {-0.25f, 0.19f}, {-0.58f, 0.42f}};
        addInked(head, crown, 0.2f, gilt, at);
        // One bulb on each of the three tips, at the same offsets as in the crown's outline.
        // Changing the outline means moving these as well.
        lamps.addBulbs(head, {at + Vec3(-0.58f, 0.42f, 0.2f), at + Vec3(0, 0.52f, 0.2f), at + Vec3(0.58f, 0.42f, 0.2f)},
                       0.07f);
    } else {
        addInked(head, roundedRectangle({0.9f, 0.28f}, 0.13f), 0.2f, gilt, at);
    }
    lamps.addBulbs(head, pointsAlong({at + Vec3(-0.25f, 0, 0.2f), at + Vec3(0.25f, 0, 0.2f)}, 3), 0.048f);
}

Node& addRotor(Node& head, const WheelLook& look) {
    Node& rotor = head.add(share(disc(wheelFaceRadius, roundSides)), materials::unlit(look.face));
    const SharedMesh peg = share(cylinder(0.04f, 0.36f, 8).add(sphere(0.075f).move({0, 0.2f, 0})).turn(faceForward));
    // The pegs stand on the borders between segments, at 22.5, 67.5 and so on. Flapper adds the
    // same half segment when it counts pegs, so moving them here alone would bend the pointer at
    // the wrong moments. As children of the rotor they turn with it.
    for (int i = 0; i < wheelSegments; ++i)
        rotor.add(peg, materials::chrome, around((float(i) + 0.5f) * segmentDegrees, wheelFaceRadius - 0.14f, 0.18f));
    return rotor;
}

Node& addHub(Node& head, const WheelLook& look) {
    // A child of the head and not of the rotor, so its picture stays upright while the wheel
    // turns.
    Node& hub =
        head.add(share(cylinder(0.52f, 0.3f, 32).turn(faceForward)), Material{.color = look.body}, Vec3(0, 0, 0.1f));
    hub.add(share(hoop(0.52f, 0.05f, 0.15f, 32).add(hoop(0.36f, 0.035f, 0.2f, 32))), materials::brass);
    hub.add(share(disc(0.36f)), materials::unlit(look.hub), Vec3(0, 0, 0.2f));
    return hub;
}

Node& addPointer(Node& head, Color color) {
    // An empty node at the pivot, with the arrow hung below it. Turning this node swings the tip,
    // 0.84 further down, while the upper end stays in place.
    Node& hinge = head.add(Vec3(0, hingeY, 0.36f));
    addInked(hinge, {{0, -0.84f}, {0.31f, -0.06f}, {-0.31f, -0.06f}}, 0.1f, {.finish = Finish::Unlit}, Vec3(0));
    hinge.add(share(extrusion({{0, -0.68f}, {0.21f, -0.1f}, {-0.21f, -0.1f}}, 0.1f, 0.07f)),
              Material{.color = color, .glow = 0.4f}, Vec3(0, 0, 0.07f));
    return hinge;
}

} // namespace

Scene& addBoardwalk() {
    Scene& scene = stage().addScene();
    scene.lighting.towardLight = glm::normalize(Vec3(-0.45f, 0.65f, 0.6f));
    scene.lighting.sky = rgb(0xD0C8D8);
    scene.lighting.ground = rgb(0x806890);
    addPierBackdrop(scene.backdrop, moonUnderTitle);
    addBulbString(scene.backdrop, 110);

    // The planks run 6 beyond the origin on the left and 6 beyond wheelSpacing on the right, which
    // leaves floor around a wheel at either place.
    constexpr float left = -6;
    constexpr float right = wheelSpacing + 6;
    constexpr float back = -2.6f;
    constexpr float front = 8;
    Material planks = materials::unlit(art::wheels::planks);
    // Needed because the floor's picture coordinates run to 8 and 2, and so repeat the picture.
    planks.tiles = true;
    const Mesh floor = quad({left, floorY, back}, {right, floorY, back}, {right, floorY, front}, {left, floorY, front})
                           .mapInto({{0, 0}, {8, 2}})
                           .shade({0, 0, back}, white, {0, 0, front}, rgb(0x181030));
    scene.root.add(share(floor), planks);
    return scene;
}

WheelBody addWheelBody(Node& parent, const WheelLook& look) {
    const Lamps lamps;
    Node& root = parent.add();
    addAura(root, look.aura);
    addStand(root, look, lamps);
    addTakings(root);
    addGarland(root, lamps);

    // A slow sway lets the light travel over the brass.
    constexpr float swaySeconds = 7;
    // The sway sets this node's whole rotation on each frame. Any other movement of the wheel
    // belongs on the head beneath it, where it is not overwritten. The angle reaches 4 degrees
    // after 1.75 seconds and is back at 0 after 7, so the loop has no jump.
    Node& swivel = root.add();
    swivel.animation.addOnShow("sway", Clip(swaySeconds).looping().drive([&swivel](float time) {
        swivel.rotation = fromEuler({0, 4 * std::sin(2 * pi * time / swaySeconds), 0});
    }));

    Node& head = swivel.add();
    addRim(head, look, lamps);
    if (look.trim == WheelTrim::Sunbeams)
        addSunbeams(head);
    addMount(head, look.trim, lamps);
    // Braces evaluate their contents from left to right, so the rotor, the hub and the pointer are
    // added to the head in that order.
    return {root, head, addRotor(head, look), addHub(head, look), addPointer(head, look.pointer)};
}

} // namespace brinkfall
