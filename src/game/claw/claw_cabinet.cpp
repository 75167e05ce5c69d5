/*
 * Builds the claw machine's cabinet as a tree of nodes under `root` and returns handles to the
 * parts that change during play. The chute fills the front right corner, x runs to the right, y up
 * and z towards the player. Brass trim from the chute and the frame is gathered in one mesh, which
 * is added once both are done. Movement lives in named clips on the nodes: ArcadeButton::show
 * plays those of a button, and ClawCabinet::celebrate those of the lights.
 */
#include "game/claw/claw_cabinet.h"

#include "art/claw.h"
#include "art/kit.h"
#include "art/machine.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sign.h"
#include "engine/scene/sparks.h"
#include "engine/ui/label.h"
#include "game/claw/claw_layout.h"
#include "game/kit/clips.h"
#include "game/kit/theme.h"

namespace brinkfall {
namespace {

using namespace claw;

constexpr std::string_view pressClip = "apreta";
constexpr std::string_view releaseClip = "suelta";
constexpr std::string_view idleLightsClip = "lucesmaquina";
constexpr std::string_view winLightsClip = "maquina-ganacharm";

/// The roof slopes down to the back, which keeps it out of sight behind the marquee.
constexpr float backWallTop = gantryY + 0.3f;
// How far a pressed cap sinks. The press clip ends at this depth and the release clip starts from
// it, so the cap does not jump between them.
constexpr float buttonTravel = 0.13f;
constexpr float pillarWidth = 0.3f;
constexpr float outerX = caseMax.x + pillarWidth;
constexpr float frontZ = caseMax.z + pillarWidth;
constexpr float bulbRadius = 0.072f;
constexpr Vec2 marqueeSize{5.92f, 1.48f};
constexpr Vec2 consoleSize{6.3f, 2.205f};

// Mirrors across x = 0, so the half has to be placed at its final x before the call.
Mesh onBothSides(Mesh half) {
    return half.add(Mesh(half).scale({-1, 1, 1}));
}

/// An upright face that runs from one x and z to another, as seen from its front.
Mesh upright(Vec2 from, Vec2 to, float bottom, float top) {
    // The Vec2s hold x and z, so their `y` is a depth. `from` is the left end as the viewer sees
    // it; swapping the two ends turns the face round.
    return quad({from.x, top, from.y}, {to.x, top, to.y}, {to.x, bottom, to.y}, {from.x, bottom, from.y});
}

/// A part of the floor, which shows its part of the picture.
Mesh floorPart(Vec2 min, Vec2 max) {
    // Corners become fractions of the whole floor, so separate parts continue one picture without
    // a seam: a part that ends halfway across the case ends at 0.5 in the picture.
    const Vec2 origin{caseMin.x, caseMin.z};
    const Vec2 size = Vec2(caseMax.x, caseMax.z) - origin;
    return quad({min.x, floorY, min.y}, {max.x, floorY, min.y}, {max.x, floorY, max.y}, {min.x, floorY, max.y})
        .mapInto({(min - origin) / size, (max - origin) / size});
}

void addInterior(Node& root) {
    // The left wall, whose upper edge falls from the case's full height at the front to the lower
    // back wall.
    Mesh side = quad({caseMin.x, caseMax.y, caseMax.z}, {caseMin.x, backWallTop, caseMin.z}, caseMin,
                     {caseMin.x, floorY, caseMax.z});
    // The side walls use a narrow strip of the back wall's picture, so the three walls share one
    // mesh and one material.
    side.mapInto({{0, 0}, {0.05f, 0.7f}}).tint(rgb(0xB8A8D8));
    root.add(share(upright({caseMin.x, caseMin.z}, {caseMax.x, caseMin.z}, floorY, backWallTop)
                       .mapInto({{0, 0.22f}, {1, 1}})
                       .add(onBothSides(side))),
             materials::unlit(art::claw::wall));

    Material felt = materials::unlit(art::claw::floor);
    felt.takesShadow = true;
    // Two rectangles leave the chute's hole open: one of full depth to its left, and one behind
    // it.
    root.add(share(floorPart({caseMin.x, caseMin.z}, {chuteLeft, caseMax.z})
                       .add(floorPart({chuteLeft, caseMin.z}, {caseMax.x, chuteBack}))),
             felt);

    // Additive blending lets the glass brighten what is behind it without covering it.
    Material sheen = materials::unlit(art::machine::glass, Blend::Additive);
    sheen.color.a = 0.8f;
    root.add(share(upright({caseMin.x, caseMax.z}, {caseMax.x, caseMax.z}, floorY, caseMax.y)), sheen);
}

// Panels and shaft are added to `root` at once, but the brass goes into the caller's mesh.
void addChute(Node& root, Mesh& brass) {
    const Vec2 frontLeft{chuteLeft, caseMax.z};
    const Vec2 backLeft{chuteLeft, chuteBack};
    const Vec2 backRight{caseMax.x, chuteBack};
    const Vec2 frontRight{caseMax.x, caseMax.z};

    constexpr float shaftFoot = floorY - 2;
    Material flow = materials::unlit(art::machine::chevrons);
    // The picture coordinates reach 2 across and 3 down, and the clip shifts them further, so the
    // picture has to repeat.
    flow.tiles = true;
    // The shading darkens from white at the floor to night at the foot, so the open lower end of
    // the shaft is lost in the dark.
    Node& shaft = root.add(share(upright(backLeft, backRight, shaftFoot, floorY)
                                     .add(upright(backRight, frontRight, shaftFoot, floorY))
                                     .mapInto({{0, 0}, {2, 3}})
                                     .shade({0, floorY, 0}, white, {0, shaftFoot, 0}, palette::night)),
                           flow);
    // The offset moves by exactly one repeat at an even pace, so the loop restarts without a
    // visible jump.
    shaft.animation.addOnShow("flow",
                              Clip(1.4f).looping().track(shaft.material.uvOffset.y, {{0, 1}, {1.4f, 0, Ease::Linear}}));

    // Only the back and the left need a panel, as the case itself closes the other two sides.
    root.add(share(upright(backLeft, backRight, floorY, chuteTop)), materials::unlit(art::claw::chute, Blend::Alpha));
    // Seen nearly edge on, the side panel makes do with a sliver of the picture, 0.02 wide.
    root.add(share(upright(backLeft, frontLeft, floorY, chuteTop).mapInto({{0, 0}, {0.02f, 1}})),
             materials::unlit(art::claw::chute, Blend::Alpha));

    const auto at = [](Vec2 corner, float y) { return Vec3(corner.x, y, corner.y); };
    // One closed rail at the floor and one at the chute's top.
    for (const float y : {floorY, chuteTop})
        brass.add(tube({at(frontLeft, y), at(backLeft, y), at(backRight, y), at(frontRight, y)}, 0.045f, 6, true));
    // Posts stand at the left corners alone; the right ones lie against the case's side.
    for (const Vec2 corner : {frontLeft, backLeft})
        brass.add(tube({at(corner, floorY), at(corner, chuteTop)}, 0.04f, 6))
            .add(sphere(0.08f, 8).move(at(corner, chuteTop)));
}

void addFrame(Node& root, const Lamps& lamps, Mesh& brass) {
    constexpr float foot = floorY - 0.3f;
    constexpr float pillarX = caseMax.x + pillarWidth / 2;
    Mesh lacquer = onBothSides(box({pillarWidth, caseMax.y - foot, pillarWidth})
                                   .move({pillarX, (foot + caseMax.y) / 2, caseMax.z + pillarWidth / 2}));
    // The sill is as wide as the case with both pillars. Its top comes to floorY + 0.01, just
    // above the floor, which hides the floor's front edge.
    lacquer.add(box({2 * outerX, 0.3f, pillarWidth}).move({0, floorY - 0.14f, caseMax.z + pillarWidth / 2}));
    root.add(share(lacquer), materials::lacquer);

    // Trims both front edges of the pillar, the inner and the outer, and mirrors them to the other
    // side.
    for (const float x : {caseMax.x, outerX})
        brass.add(onBothSides(tube({{x, foot, frontZ}, {x, caseMax.y, frontZ}}, 0.04f, 6)));
    brass.add(tube({{caseMin.x, floorY, caseMax.z}, {caseMax.x, floorY, caseMax.z}}, 0.05f, 6));
    // Bulbs are added to `root` directly and not to a mesh, so the two sides come from a loop and
    // not from onBothSides.
    for (const float x : {-pillarX, pillarX})
        lamps.addBulbs(root, pointsAlong({{x, caseMax.y - 0.3f, frontZ + 0.1f}, {x, floorY + 0.4f, frontZ + 0.1f}}, 13),
                       bulbRadius);

    constexpr float baseFoot = 0;
    // The lower front stands 1.5 ahead of the pillars, which leaves depth for the sloping console
    // above it.
    constexpr float baseZ = frontZ + 1.5f;
    root.add(share(upright({-outerX - 0.1f, baseZ}, {outerX + 0.1f, baseZ}, baseFoot, floorY - 1.3f)),
             materials::unlit(art::claw::front));
}

/// A board with a brass rim, which faces +z until it is leant back about its upper or lower edge.
Node& addBoard(Node& root, Vec3 edge, float lean, float toMiddle, Vec2 size, Picture face) {
    // The rotation sits on a node at the edge and the board is a child moved by `toMiddle`, so it
    // tilts about that edge and not about its middle. A positive `toMiddle` of half the height
    // hinges the board at its lower edge, a negative one at its upper edge.
    Node& hinge = root.add(edge);
    hinge.rotation = fromEuler({-lean, 0, 0});
    Node& board = hinge.add(Vec3(0, toMiddle, 0));
    const std::vector<Vec2> outline = roundedRectangle(size, 0.4f);
    board.add(share(extrusion(outline, 0.3f).move({0, 0, -0.15f})), materials::unlit(face));
    board.add(share(tube(atDepth(outline, 0), 0.06f, 6, true)), materials::brass);
    return board;
}

void addMarquee(Node& root, const Lamps& lamps) {
    Node& board =
        addBoard(root, {0, caseMax.y - 0.15f, frontZ + 0.3f}, 20, marqueeSize.y / 2, marqueeSize, art::claw::marquee);
    // The bulbs run 0.16 inside the outline and 0.08 in front of it. As children of the board they
    // lean with it.
    lamps.addBulbs(board, pointsAlong(atDepth(roundedRectangle(marqueeSize - 0.32f, 0.28f), 0.08f), 40, true),
                   bulbRadius);
}

ArcadeButton addButton(Node& console, std::string name, Vec2 at, float radius) {
    Node& seat = console.add(Vec3(at, 0));
    seat.add(share(torus(radius + 0.04f, 0.085f, 28, 6).turn({90, 0, 0})), materials::brass, Vec3(0, 0, 0.04f));
    // The profile is turned about the y axis, so the dome has to be tipped by 90 degrees to face
    // out of the board. Its picture is mapped after that, from the front.
    const Mesh dome =
        lathe({{radius, -0.1f}, {radius, 0.18f}, {0.9f * radius, 0.27f}, {0.55f * radius, 0.32f}, {0, 0.34f}}, 28)
            .turn({90, 0, 0})
            .mapFront({Vec2(-radius), Vec2(radius)});
    Node& cap = seat.add(share(dome), materials::painted);
    // Just the cap moves: the ring and the hit box belong to the seat, so the area that takes the
    // press stays put while the button sinks.
    cap.animation.add(pressClip, Clip(0.06f).track(cap.position.z, {{0, -0.02f}, {0.06f, -buttonTravel}}));
    cap.animation.add(releaseClip, Clip(0.2f).track(cap.position.z, {{0, -buttonTravel}, {0.2f, 0, Ease::OutBack}}));
    return {cap, seat.add<HitBox>(std::move(name), Vec3(0, 0, 0.15f), Vec3(Vec2(2 * radius + 0.4f), 0.4f))};
}

/// Neon in the back corners of the case, which breathes while it waits and flashes for a prize.
Node& addLights(Node& root, const Lamps& lamps) {
    const Vec3 foot{caseMax.x - 0.06f, floorY, caseMin.z + 0.06f};
    Node& neon = root.add(share(onBothSides(tube({foot, {foot.x, backWallTop, foot.z}}, 0.05f, 6))),
                          materials::neon(palette::teal));
    // The mouth of the chute, where the flare and the sparks of a win appear.
    const Vec3 mouth{limiteD, floorY + 0.4f, limiteAb};
    Node& flare = lamps.addGlow(root, mouth + Vec3(0, 0.8f, 1.4f), 5, palette::gold);
    flare.active = false;
    // Sparks leave upwards at about 5.5 and lose 6 a second, so they peak after roughly 0.9
    // seconds and fall for the rest of their 1.3.
    Sparks& sparks = root.add<Sparks>(ParticleStyle{.pictures = {art::kit::sparkle},
                                                    .colors = {palette::bulb, palette::gold, palette::teal},
                                                    .burst = 30,
                                                    .lifetime = 1.3f,
                                                    .size = 0.6f,
                                                    .area = {0.5f, 0.1f, 0.5f},
                                                    .velocity = {-0.6f, 5.5f, 0},
                                                    .scatter = Vec3(2.2f),
                                                    .gravity = {0, -6, 0},
                                                    .spin = 200},
                                      mouth);

    // Both clips drive this one colour, so they must play one after the other.
    Color& color = neon.material.color;
    neon.animation.addOnShow(
        idleLightsClip,
        Clip(3).looping().track(color, {{0, palette::teal}, {1.5f, rgb(0xC8FFF6)}, {3, palette::teal}}));
    // Ends on teal, where the idle clip begins, so the change back does not show. The flare is
    // switched off at 1.5 seconds, just as its alpha reaches 0.
    neon.animation.add(winLightsClip, Clip(1.6f)
                                          .track(color, {{0, palette::gold},
                                                         {0.4f, palette::pink},
                                                         {0.8f, palette::gold},
                                                         {1.2f, palette::pink},
                                                         {1.6f, palette::teal}})
                                          .track(flare.active, {{0, true}, {1.5f, false}})
                                          .track(flare.material.color.a, {{0, 0}, {0.15f, 0.9f}, {1.5f, 0}})
                                          .at(0.02f, [&sparks] { sparks.particles.play(); }));
    return neon;
}

} // namespace

void ArcadeButton::show(Picture face, bool held) const {
    cap.material.picture = face;
    cap.material.glow = held ? 1 : 0.6f;
    // The release plays only for a cap that is down, so repeated calls for a button at rest change
    // its face and glow without making it bounce.
    if (held)
        cap.animation.play(pressClip);
    else if (cap.position.z < 0)
        cap.animation.play(releaseClip);
}

void ClawCabinet::celebrate() const {
    lights.animation.play(winLightsClip);
    // The win clip does not loop, so the queued idle clip follows it; without that the neon would
    // stay still after the first prize.
    lights.animation.queue(idleLightsClip);
}

ClawCabinet buildClawCabinet(Node& root, const Lamps& lamps) {
    Mesh brass;
    addInterior(root);
    addChute(root, brass);
    addFrame(root, lamps, brass);
    // Has to follow the chute and the frame, which both add to this mesh. The boards and buttons
    // bring brass of their own because they are tilted.
    root.add(share(brass), materials::brass);
    addMarquee(root, lamps);

    // Hinged at its upper edge and leant by 52 degrees, so the lower edge comes forward to the
    // player.
    Node& console =
        addBoard(root, {0, floorY - 0.1f, frontZ + 0.05f}, 52, -consoleSize.y / 2, consoleSize, art::claw::console);
    // The display is a child of the console and tilts with it. It sits at x -1.94, the mirror
    // image of the shuffle button, with the claw button between them.
    Sign& display = console.add<Sign>(Vec3(-1.94f, 0.19f, 0.02f), 160.f);
    Label& tries = display.face.add<Label>(Place::centre(0, 0, 170, 150), "", type::prize.sized(130));
    tries.animation.add("pop", pop(tries));
    return {.boton = addButton(console, "clawButton", {0, 0}, 0.78f),
            .botonShuffle = addButton(console, "clawShuffle", {1.94f, 0.19f}, 0.44f),
            .triesDisplay = display,
            .textoIntentos = tries,
            .lights = addLights(root, lamps)};
}

} // namespace brinkfall
