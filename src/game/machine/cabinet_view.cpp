/*
 * Builds the machine's scene, camera and moving parts, and hands back references to the nodes that
 * the game later moves, lights or animates. buildCabinet calls the add functions, which hang nodes
 * under the scene's root and store named clips on some of them for others to play. The setters of
 * PinLight, StripView and CabinetView then change materials, or start tweens on them. A tween is
 * found by the address of the value it drives, so the colour setters kill the running one before
 * they write that value. The views hold references, so the scene must outlive them.
 */
#include "game/machine/cabinet_view.h"

#include "art/kit.h"
#include "art/machine.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sparks.h"
#include "game/kit/parts.h"
#include "game/machine/cabinet_body.h"
#include "game/machine/scene_helpers.h"
#include "game/screen/aspect.h"
#include "game/state/kinds.h"
#include "game/state/services.h"

#include <cmath>

namespace brinkfall {
namespace {

using namespace table;

constexpr Vec3 cameraPosition{middleX, 11.2f, 12.7f};
constexpr Vec3 cameraTarget{middleX, 1.7f, 1.05f};
constexpr float cameraFieldOfView = 31.8f;
constexpr float marqueeDrop = 1.25f;
constexpr float joltSeconds = 0.55f;

// Indexed by the number of a CharmColor, as stripPictures is, so both must keep the enum's order.
// A number past the end makes `at` throw.
constexpr std::array charmTints{palette::blue, palette::green, palette::pink, palette::purple};
/// A dark pin's head is still bright enough to read as a pin on the lit panel.
/// Bright silver: a pin's head is its bright part, lit or not, over a dark shaft.
constexpr Color unlitPin = rgb(0xE8EEFA);
constexpr float unlitPinGlow = 0.3f;
constexpr std::array stripPictures{art::machine::strip_blue, art::machine::strip_green, art::machine::strip_pink,
                                   art::machine::strip_purple};

Node& addPlate(Node& root) {
    // The picture holds the plate's top and, under it, its face.
    constexpr float faceStart = 295 / 320.f;
    // The layout gives the plate relative to its origin, so the mesh is built in place and its
    // nodes can stay at zero.
    const Block block{plateOrigin + plate.min, plateOrigin + plate.max};
    // The top takes the picture's first 295 of 320 rows, about 0.92 of its height, and the face
    // takes the last 25. A picture with another split would slide over the front edge.
    Mesh mesh = topOf(block).mapInto({{0, 0}, {1, faceStart}});
    mesh.add(quad(Vec2(block.size())).move({Vec2(block.centre()), block.max.z}).mapInto({{0, faceStart}, {1, 1}}));
    Material steel = materials::unlit(art::machine::plate);
    steel.takesShadow = true;
    // The outer node is the one that moves and the inner one carries the mesh. The inner one is
    // returned, and buildCabinet reaches the mover through its parent.
    return root.add().add(share(mesh), steel);
}

/// A booster that rises out of the gutters, and is out of sight while it is down.
Node& addRiser(Node& root) {
    Node& riser = root.add();
    // Hides the children, not the riser, which stays active itself. The list is read anew on every
    // call, so parts added later are covered, but an `active` set on a child elsewhere is
    // overwritten.
    riser.onFrame = [&riser](float) {
        for (const auto& part : riser.children())
            part->active = riser.position.y > 0.01f;
    };
    return riser;
}

Node& addWalls(Node& root) {
    // The meshes stand where the layout has them raised, and this offset sinks them. The riser's y
    // is therefore 0 when down and boosterTravel when fully up.
    const Vec3 lowered{0, -boosterTravel, 0};
    // Widened by 0.06 on the left side only. The twin is mirrored, so it gains the same on its
    // right.
    const Block wall{boosterWall.min - Vec3(0.06f, 0, 0), boosterWall.max};
    // The coping sinks 0.03 into the wall and stands 0.04 above it, 0.07 thick in all, which
    // leaves room for the 0.03 rounding on both edges.
    const Block coping{{wall.min.x - 0.02f, wall.max.y - 0.03f, wall.min.z}, wall.max + Vec3(0.01f, 0.04f, 0.02f)};
    Node& walls = addRiser(root);
    walls.add(share(onBothSides(box(wall.size()).move(wall.centre()))),
              Material{.picture = art::machine::bricks, .glow = 0.5f}, lowered);
    walls.add(share(onBothSides(slab(coping, 0.03f))), materials::brass, lowered);
    return walls;
}

Node& addBouncerPosts(Node& root) {
    const float r = postSize.radius;
    const float top = postSize.thickness / 2;
    Mesh post = cylinder(0.8f * r, postSize.thickness, 14).tint(palette::silver);
    for (const float y : {0.16f, 0.28f, 0.4f})
        post.add(torus(0.85f * r, 0.06f, 14, 6).tint(palette::teal).move({0, y, 0}));
    // The cap's outline, as pairs of radius and height. It starts and ends at radius 0, so the
    // turned shape is closed below and above.
    post.add(lathe({{0, top - 0.05f},
                    {1.25f * r, top - 0.05f},
                    {1.15f * r, top + 0.02f},
                    {0.7f * r, top + 0.08f},
                    {0, top + 0.1f}})
                 .tint(palette::coral));
    Node& posts = addRiser(root);
    posts.add(share(onBothSides(post.move(postCentre))), Material{.glow = 0.3f}, Vec3(0, -boosterTravel, 0));
    return posts;
}

/// The meshes that all pins share.
struct PinMeshes {
    // Moved out by the shaft's length, so the head sits on the shaft's end while its node stays at
    // the board.
    SharedMesh bulb = share(pinHead().move({0, 0, pinShaftLength}));
    SharedMesh circle = share(quad({0.4f, 0.4f}));
};

PinLight addPin(Node& root, Vec3 at, const PinMeshes& meshes, const Lamps& lamps) {
    Node& pin = root.add(Vec3(at.x, at.y, boardZ));
    // The bulb and halo hang from the lamp, but the circle hangs from the pin. Switching the lamp
    // off thus leaves the circle as it is.
    Node& lamp = pin.add();
    Node& bulb = lamp.add(meshes.bulb, Material{});
    Node& halo = lamps.addGlow(lamp, {0, 0.08f, 0.2f}, 1, white);
    Node& circle = pin.add(meshes.circle, materials::unlit(art::kit::ring, Blend::Additive), Vec3(0, 0, 0.02f));
    circle.active = false;
    circle.animation.addOnShow(
        "beckon",
        Clip(0.9f).looping().track(circle.scale, {{0, Vec3(0.75f)}, {0.45f, Vec3(1.05f)}, {0.9f, Vec3(0.75f)}}));

    PinLight light{lamp, bulb, halo, circle};
    // Sets the dark state at once, since no glide is given: silver bulb, halo off.
    light.show(0, CharmColor::Blue);
    return light;
}

StripView addStrip(Node& root, int strip, const PinMeshes& meshes, const Lamps& lamps) {
    // The layout holds the panel of strip 1, and the other strip gets its mirror image.
    const Block block = strip == 1 ? stripPanel : mirrored(stripPanel);
    const SharedMesh face = share(quad(Vec2(block.size())));
    // The small steps in z, 0.005 here and 0.002 more for the next panel, keep faces in the same
    // place from flickering through one another.
    Node& panel = root.add(face, materials::unlit({}, Blend::Alpha), block.centre() + Vec3(0, 0, 0.005f));
    StripView view{panel, panel.add(face, materials::unlit({}, Blend::Alpha), Vec3(0, 0, 0.002f)), {}};
    view.nextPanel.active = false;
    view.showColor(strip == 1 ? CharmColor::Blue : CharmColor::Green);
    // Pins are added in index order, so `pins[index]` is the pin at pinPosition(strip, index).
    // They hang from the root and do not follow the panel.
    for (int index = 0; index < pinsPerStrip; ++index)
        view.pins.push_back(addPin(root, pinPosition(strip, index), meshes, lamps));

    // Starts with alpha 0, and the clip below also ends at 0, so the flash is unseen before and
    // after a celebration.
    Node& flash = lamps.addGlow(view.panel, {0, 0.4f, 0.6f}, 2.8f, withAlpha(white, 0));
    Sparks& stars = view.panel.add<Sparks>(ParticleStyle{.pictures = {art::kit::sparkle},
                                                         .colors = {white, palette::bulb},
                                                         .burst = 26,
                                                         .lifetime = 1.2f,
                                                         .size = 0.3f,
                                                         .area = {0.5f, 0.5f, 0},
                                                         .scatter = {1.6f, 1.6f, 0},
                                                         .drag = 1.5f,
                                                         .spin = 180,
                                                         .additive = true},
                                           Vec3(0, 0.2f, 0.3f));
    // The clip outlives this function. It may hold `stars` and `flash` by reference because they
    // name nodes of the scene, not locals.
    view.panel.animation.add(
        strip == 1 ? "AnimacionLucesA" : "AnimacionLucesB",
        Clip(1.3f)
            .at(0, [&stars] { stars.particles.play(); })
            .track(flash.material.color.a, {{0, 0}, {0.15f, 1}, {0.45f, 0.2f}, {0.7f, 0.8f}, {1.3f, 0}}));
    return view;
}

/// Three arrows on each side of the Win Zone's name. They glow in turn, and race in gold when something is won.
Node& addFrontArrows(Node& fascia) {
    Node& arrows = fascia.add(Vec3(0, 0, 0.01f));
    const SharedMesh square = share(quad({0.22f, 0.22f}));
    for (const float x : {0.8f, 0.99f, 1.18f})
        for (const float side : {-1.f, 1.f})
            arrows.add(square, materials::unlit(art::machine::arrow, Blend::Additive), Vec3(side * x, 0, 0));

    // The inner function copies `seconds` and `color`, since the parameters are gone by the time
    // the clip runs.
    const auto wave = [&arrows](float seconds, Color color) {
        return Clip(seconds).looping().drive([&arrows, seconds, color](float time) {
            for (const auto& arrow : arrows.children()) {
                // Distance from the middle shifts the phase, so both sides match and the glow runs
                // inward. Neighbours 0.19 apart differ by 0.285 of a turn. Over one clip the phase
                // gains exactly one turn, so the loop has no jump, and alpha swings between 0.2
                // and 1.
                const float phase = time / seconds + std::abs(arrow->position.x) * 1.5f;
                arrow->material.color = withAlpha(color, 0.6f + 0.4f * std::sin(2 * pi * phase));
            }
        });
    };
    arrows.animation.addOnShow("anim glow flechas", wave(1.8f, palette::teal));
    arrows.animation.add("anim glow flechas - tipea counter o charm", wave(0.45f, palette::gold));
    return arrows;
}

/// A string of bulbs that fills the room above the marquee on a notched screen.
Node& addNotchDecoration(Node& root, const Lamps& lamps, float side) {
    const Vec3 inner{middleX + side * 0.5f, boardTop + 1.55f, boardZ};
    const Vec3 outer{middleX + side * 2.1f, boardTop + 1.45f, boardZ};
    // The middle point hangs below the line between the ends: their heights of 1.55 and 1.45 above
    // the board average 1.5, and the sag brings that to 1.35.
    Node& bulbs =
        lamps.addBulbs(root, pointsAlong({inner, (inner + outer) / 2.f - Vec3(0, 0.15f, 0), outer}, 6), 0.04f);
    bulbs.active = false;
    return bulbs;
}

/// A glint that turns slowly at each top corner of the board.
void addCornerStars(Node& root) {
    const SharedMesh square = share(quad({0.28f, 0.28f}));
    for (const float side : {-1.f, 1.f})
        root.add<RotaObjeto>(square, materials::unlit(art::kit::sparkle, Blend::Additive),
                             Vec3(middleX + side * 1.6f, boardTop - 0.5f, boardZ + 0.6f));
}

Sparks& addBurst(Node& root) {
    return root.add<Sparks>(ParticleStyle{.pictures = {art::kit::sparkle, art::kit::bolt},
                                          .colors = {palette::teal, palette::bulb, white},
                                          .burst = 44,
                                          .lifetime = 0.9f,
                                          .size = 0.36f,
                                          .velocity = {0, 1.8f, 0},
                                          .scatter = {4.5f, 1.2f, 4.5f},
                                          .drag = 2.4f,
                                          .spin = 240,
                                          .additive = true});
}

} // namespace

// `phase` indexes both tables, so it must be 0 to 3, or `at` throws. At phase 2 the charm's tint
// is mixed 40% toward the bulb colour and the halo is 0.36 wide in scale. At phase 3 the mix is
// complete, so `color` no longer shows.
void PinLight::show(int phase, CharmColor color, float glide) {
    constexpr std::array whiteness{0.f, 0.f, 0.4f, 1.f};
    constexpr std::array haloSize{0.f, 0.25f, 0.36f, 0.5f};
    const Color tint = glm::mix(charmTints.at(size_t(color)), palette::bulb, whiteness.at(phase));
    for (const auto& [value, shown] : {std::pair{&bulb.material.color, phase == 0 ? unlitPin : tint},
                                       {&halo.material.color, withAlpha(tint, 0.5f)}}) {
        // Needed on both paths: a glide still running would write over a colour that is set
        // directly.
        tweens().kill(value);
        if (glide > 0)
            tweens().to(*value, shown, glide, {.ease = Ease::InOutSine});
        else
            *value = shown;
    }
    // Only the colours glide. Glow, halo size and the halo's switch change at once, so a pin that
    // goes dark loses its halo immediately, even with a glide.
    bulb.material.glow = phase == 0 ? unlitPinGlow : 1;
    halo.active = phase > 0;
    halo.scale = Vec3(haloSize.at(phase));
}

void StripView::showColor(CharmColor color) {
    // Ends a running fade first, or it would put its own picture on the panel later, over the one
    // set here.
    tweens().kill(&nextPanel.material.color.a);
    nextPanel.active = false;
    panel.material.picture = stripPictures.at(size_t(color));
}

void StripView::glideTo(CharmColor color, float seconds) {
    // Kept off between glides, so that a still strip costs one draw.
    tweens().kill(&nextPanel.material.color.a);
    // An interrupted glide jumps to its goal. If blue is fading to green when pink is asked for,
    // the panel turns green at once and pink fades in over it from nothing.
    if (nextPanel.active)
        panel.material.picture = nextPanel.material.picture;
    const Picture picture = stripPictures.at(size_t(color));
    nextPanel.material.picture = picture;
    // Cleared before the node is switched on, so the new picture does not start at the alpha where
    // the last fade stopped.
    nextPanel.material.color.a = 0;
    nextPanel.active = true;
    // Captures the two nodes and not the view, which is only a bundle of references and may be
    // moved while the nodes stay put.
    tweens().to(nextPanel.material.color.a, 1.f, seconds,
                {.ease = Ease::InOutSine, .onComplete = [&panel = panel, &next = nextPanel, picture] {
                     // The panel takes the picture while the next panel still covers it fully, so
                     // the switch-off cannot be seen.
                     panel.material.picture = picture;
                     next.active = false;
                 }});
}

void CabinetView::showBulldozer(bool on) {
    // The mesh and its mapping stay the same, so both pictures must split top and face at the same
    // row.
    plateLook.material.picture = on ? art::machine::bulldozer_plate : art::machine::plate;
}

void CabinetView::jolt(float strength) {
    tweens().run(&camera.target, joltSeconds,
                 [&camera = camera, strength](float progress) {
                     // Two unrelated rates and a shifted start keep x and y out of step, so the
                     // view wobbles instead of sliding along one line.
                     const Vec3 sway{std::sin(progress * 31), std::sin(progress * 43 + 1), 0};
                     // Measured from the resting target, not the current one, so repeated jolts
                     // cannot add up to a drift. The swing is at most 0.09 at full strength and
                     // shrinks to zero, which ends exactly at rest.
                     camera.target = cameraTarget + sway * (0.09f * strength * (1 - progress));
                 },
                 {.ease = Ease::Linear});
}

void CabinetView::burstAt(Vec3 point) {
    burst.position = point + Vec3(0, 0.15f, 0);
    burst.particles.play();
}

CabinetView buildCabinet() {
    Scene& scene = stage().addScene();
    scene.lighting.towardLight = {-0.35f, 0.9f, 0.2f};
    scene.lighting.sky = rgb(0xB0ACB8);
    scene.lighting.ground = rgb(0xB8A8B8);
    scene.lighting.light = rgb(0x706C58);
    // Centred on the bed, halfway between the board and the brink.
    scene.lighting.shadowCentre = {middleX, bedTop, (boardZ + brinkZ) / 2};
    scene.lighting.shadowRadius = 2.4f;
    // Lower than the light and from the left, so that a lying coin's shadow shows beside it; a little from the front,
    // so that none runs down the plate's face.
    scene.lighting.towardShadowLight = {-0.6f, 0.75f, 0.1f};
    scene.lighting.shadow = rgb(0x5A4478);
    addPierBackdrop(scene.backdrop);

    Camera& camera = stage().addCamera(scene);
    camera.name = "machine";
    camera.active = true;
    camera.position = cameraPosition;
    camera.target = cameraTarget;
    camera.fieldOfView = cameraFieldOfView;
    DetectaAspecto(camera, CameraRole::machine);

    Node& root = scene.root;
    const Lamps lamps;
    const PinMeshes pinMeshes;
    addCabinetBody(root, lamps);
    addCornerStars(root);
    Node& marquee = addMarquee(root, lamps);
    // Taken from the play height of 6.15, this leaves the marquee at 4.90.
    marquee.position.y -= marqueeDrop;
    // Built before the list below, because two of its entries, the mover and the look, come from
    // this one node.
    Node& plateLook = addPlate(root);
    return {.scene = scene,
            .camera = camera,
            .plate = *plateLook.parent(),
            .walls = addWalls(root),
            .bouncerPosts = addBouncerPosts(root),
            .marquee = marquee,
            .frontArrows = addFrontArrows(addFascia(root, lamps)),
            .notchDecorations = {&addNotchDecoration(root, lamps, -1), &addNotchDecoration(root, lamps, 1)},
            .strips = {addStrip(root, 1, pinMeshes, lamps), addStrip(root, 2, pinMeshes, lamps)},
            .plateLook = plateLook,
            .burst = addBurst(root)};
}

} // namespace brinkfall
