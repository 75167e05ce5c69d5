/*
 * Builds the whole plinko scene in the constructor, then changes just the parts that move or light
 * up. The static geometry is merged into a few lacquer and brass meshes, measured from the plinko
 * layout, so that the picture agrees with the pins, wedges and buckets given there. While
 * building, the helpers leave pointers in `lucesLed_`, `buckets_` and `premios`, and the later
 * calls find their nodes there by pin or bucket index. Effects are clips stored on the nodes under
 * a name, so that `glint` and `celebrate` have little more to do than play them.
 */
#include "game/plinko/plinko_view.h"

#include "art/icons.h"
#include "art/kit.h"
#include "art/machine.h"
#include "art/plinko.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sign.h"
#include "game/kit/kit.h"
#include "game/kit/scenery.h"
#include "game/machine/piece_models.h"
#include "game/screen/aspect.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

using namespace plinko;

// Tokens enter at z = 0, as `mouth` has it. The board's face lies `slotDepth` behind that plane,
// and the rails' front 0.3 before it.
constexpr float boardZ = -slotDepth;
constexpr float frameWidth = 0.34f;
constexpr float plinthHeight = 0.62f;
constexpr float bezelFront = 0.3f; ///< The front of the rails around the board.
constexpr float pixelsToAUnit = 200;
constexpr float prizeY = 0.55f; ///< Clear above a token that has come to rest.
constexpr float flareSeconds = 1.4f;
constexpr std::string_view flareClip = "flare";
constexpr std::string_view popClip = "pop";
constexpr float mouthSeconds = 0.9f; ///< For the chevrons at the top to run down a step.
// The flat layers on the board are kept apart by thousandths, or they would flicker through each
// other: bins at 0.003 above it, shadows at 0.004, lane strips at 0.005, the mouth's chevrons at
// 0.006 and the emblems at 0.01.
constexpr Vec3 shadowOffset{0.05f, -0.08f, 0.004f};
constexpr std::string_view glintClip = "glint";
constexpr float glintSeconds = 0.4f;
constexpr float pinHeadZ = 0.08f; ///< How far a pin's head stands out of the board.

Color prizeColor(int bucket) {
    return bucketPaysTips(bucket) ? palette::blue : palette::gold;
}

TextStyle amountStyle(int bucket) {
    if (!bucketPaysTips(bucket))
        return type::prize.sized(68);
    TextStyle style = type::prize.sized(68).colored(rgb(0xE6F6FF));
    style.footColor = rgb(0x6CC4FF);
    return style;
}

// Scatter aside, a particle rises for 3.6 / 7 = 0.51 seconds to about 0.93 above its start. At the
// end of its 1.1 seconds it is some 0.28 below the start, so it goes out just as it has fallen
// back.
Sparks& addPrizeBurst(Node& root, Picture icon) {
    return root.add<Sparks>(ParticleStyle{.pictures = {icon, art::kit::sparkle},
                                          .burst = 16,
                                          .lifetime = 1.1f,
                                          .size = 0.36f,
                                          .velocity = {0, 3.6f, 0},
                                          .scatter = {1.8f, 1.6f, 0},
                                          .gravity = {0, -7, 0},
                                          .spin = 200});
}

/// A soft shadow on the board, down and to the right of what casts it, as the light is high on the left.
Node& addShadow(Node& root, const SharedMesh& square, Vec3 over, float size, float darkness) {
    Material shade = materials::unlit(art::kit::glow, Blend::Alpha);
    shade.color = withAlpha(rgb(0x0B0626), darkness);
    // Only x and y of `over` count: the shadow lies on the board, whatever the depth of what casts
    // it.
    Node& shadow = root.add(square, shade, Vec3(over.x, over.y, boardZ) + shadowOffset);
    shadow.scale = Vec3(size);
    return shadow;
}

/// A four-pointed star that flashes and turns on a struck pin.
void addGlint(const Lamps& lamps, Node& pin) {
    // Made with size 0, as the clip sets the scale: from 0.1 up to 0.27 within 0.08 seconds, then
    // down to nothing at 0.4. The step at the end switches the node off again, so that a resting
    // pin draws no star.
    Node& glint = lamps.addGlow(pin, {0, 0, 0.25f}, 0, palette::bulb);
    glint.material.picture = art::kit::sparkle;
    glint.active = false;
    glint.animation.add(glintClip, Clip(glintSeconds)
                                       .track(glint.active, {{0, true}, {glintSeconds, false, Ease::Step}})
                                       .track(glint.scale, {{0, Vec3(0.1f)},
                                                            {0.08f, Vec3(0.27f), Ease::OutQuad},
                                                            {glintSeconds, Vec3(0), Ease::InQuad}})
                                       .drive([&glint](float time) {
                                           // Over the clip's 0.4 seconds this turns the star by 96
                                           // degrees. The node is captured by reference, which
                                           // holds because the clip lives on that same node.
                                           glint.rotation = fromEuler({0, 0, 240 * time});
                                       }));
}

} // namespace

// The scene is declared before the camera in the class, so it exists when the camera is made for
// it. `square_` must also be set before the body runs, since every shadow is drawn with it.
PlinkoView::PlinkoView() : scene(stage().addScene()), camera(stage().addCamera(scene)), square_(share(quad({1, 1}))) {
    addPierBackdrop(scene.backdrop, moonUnderTitle);
    scene.lighting.towardLight = {-0.4f, 0.6f, 0.7f};
    camera.name = "plinko";
    // The eye is 1.2 above its target and 19 away, so the board is seen from about 3.6 degrees
    // above.
    camera.position = {0, 4.4f, 19};
    camera.target = {0, 3.2f, 0};
    camera.fieldOfView = 30;
    DetectaAspecto(camera, CameraRole::plinko);

    const Lamps lamps;
    addCabinet(lamps);
    addPins(lamps);
    addBuckets(lamps);

    token = &scene.root.add();
    token->active = false;
    PieceModels().dressCounter(*token, false);
    token->material.glow = 0.6f;
    lamps.addGlow(*token, Vec3(0), 0.75f, withAlpha(palette::gold, 0.35f));
    Node& shadow = addShadow(scene.root, square_, Vec3(0), 1.25f, 0);
    // The shadow hangs from the root and not from the token, so that it takes over the token's
    // place but neither its depth nor its turning. It therefore does not vanish with the token,
    // and its alpha has to follow `active`. The callback keeps `this`, so the view must stay where
    // it was built.
    shadow.onFrame = [this, &shadow](float) {
        shadow.position = Vec3(token->position.x, token->position.y, boardZ) + shadowOffset;
        shadow.material.color.a = token->active ? 1.f : 0;
    };
    // It is 1.6 wider than the board and centred 1.5 below its top, so it takes in the upper part
    // and some of the frame, not the buckets.
    plinkoHit = &scene.root.add<HitBox>("plinko", Vec3(0, height - 1.5f, 0), Vec3(2 * halfWidth + 1.6f, 4, 0.1f));
    // One burst for each kind of prize serves all the buckets; `celebrate` moves it to the right
    // one before it plays.
    premioCounter_ = &addPrizeBurst(scene.root, art::icons::counter);
    premioTip_ = &addPrizeBurst(scene.root, art::icons::tip);
}

void PlinkoView::showLed(int pin, bool lit) {
    // `pin` is an index in the order of `pinPositions()`, with no range check.
    Node& led = *lucesLed_[pin];
    led.material = lit ? materials::neon(palette::bulb) : Material{.color = rgb(0xA898E0)};
    // The halo is the first child and the glint the last, as `addPins` adds them in that order. A
    // child added to a pin after the glint would be played by `glint` in its place.
    led.children().front()->active = lit;
}

void PlinkoView::glint(int pin) {
    lucesLed_[pin]->children().back()->animation.play(glintClip);
}

void PlinkoView::showLane(int lane) {
    // An index that matches no bucket, such as -1, switches all the strips off.
    for (int i = 0; i < bucketCount; ++i)
        buckets_[i].franja->active = i == lane;
}

void PlinkoView::celebrate(int bucket) {
    const Bucket& lit = buckets_[bucket];
    lit.flare->animation.play(flareClip);
    lit.prize->animation.play(popClip);
    premios[bucket]->animation.play(popClip);
    Sparks& burst = bucketPaysTips(bucket) ? *premioTip_ : *premioCounter_;
    // The burst starts above the plate and in front of the rails: at y = -0.31 + 0.6 = 0.29 and z
    // = 0.32 + 0.2 = 0.52.
    burst.position = labelPoint(bucket) + Vec3(0, 0.6f, 0.2f);
    burst.particles.play();
}

Vec3 PlinkoView::labelPoint(int bucket) {
    // Half way down the plinth, at y = -0.31, and 0.02 before the rails' front, so that the plate
    // is not buried in the lacquer.
    return {bucketLeft(bucket) + bucketWidth / 2, -plinthHeight / 2, bezelFront + 0.02f};
}

void PlinkoView::addCabinet(const Lamps& lamps) {
    const Vec2 inner{2 * halfWidth, height};
    // The frame's top edge is at `height + frameWidth`, and `middle` is set back from there by
    // half the outer height. That puts `bottom` at -(plinthHeight + 0.1) = -0.72, whatever the
    // board's height.
    const Vec2 outer{inner.x + 2 * frameWidth, height + frameWidth + plinthHeight + 0.1f};
    const Vec3 middle{0, height + frameWidth - outer.y / 2, 0};
    const float bottom = middle.y - outer.y / 2;
    const std::vector<Vec2> outline = roundedRectangle(outer, 0.3f);

    // The board lies in a well: rails and a plinth stand proud of it, and it is seen through glass.
    const float railDepth = bezelFront - boardZ;
    // Rails are centred between the board and the bezel and are as deep as the gap, so they close
    // the well from back to front.
    const float railZ = (bezelFront + boardZ) / 2;
    const float sideX = halfWidth + frameWidth / 2;
    Mesh lacquer = extrusion(outline, 0.4f).move(middle + Vec3(0, 0, boardZ - 0.21f)).tint(rgb(0xC8B8D0));
    for (const float x : {-sideX, sideX})
        lacquer.add(roundedBox({frameWidth, height - bottom + frameWidth, railDepth}, 0.08f)
                        .move({x, (height + frameWidth + bottom) / 2, railZ}));
    lacquer.add(roundedBox({inner.x, frameWidth, railDepth}, 0.08f).move({0, height + frameWidth / 2, railZ}));
    // The plinth fills the space from y = 0, the board's foot, down to `bottom`: 0.72 high with
    // its middle at -0.36.
    lacquer.add(roundedBox({inner.x, -bottom, railDepth}, 0.08f).move({0, bottom / 2, railZ}));

    Mesh brass = tube(atDepth(outline, bezelFront), 0.05f, 6, true).move(middle);
    brass.add(
        tube(atDepth(roundedRectangle(inner + 0.07f, 0.06f, 2), bezelFront), 0.04f, 6, true).move({0, height / 2, 0}));
    // The triangle is drawn with its point to the right, as a wedge on the left wall needs it. On
    // the right wall it is mirrored, so that both point into the board.
    for (const Vec3 base : wedgePositions())
        brass.add(extrusion({{0, -wedgeReach}, {wedgeReach, 0}, {0, wedgeReach}}, 0.12f, 0.03f)
                      .scale({base.x < 0 ? 1 : -1, 1, 1})
                      .move(base));
    // It starts at 1 because dividers stand between buckets: the rails already wall off the first
    // and the last one. Each runs from y = 0 to `dividerTop + 2 * pinRadius`, with its edges
    // rounded by the pin's radius.
    for (int bucket = 1; bucket < bucketCount; ++bucket)
        brass.add(roundedBox({2 * pinRadius, dividerTop + 2 * pinRadius, 0.2f}, pinRadius)
                      .move({bucketLeft(bucket), dividerTop / 2 + pinRadius, 0}));
    // A slim shaft under each pin's lit head.
    for (const Vec3 pin : pinPositions())
        brass.add(cylinder(0.024f, pinHeadZ, 6).turn({90, 0, 0}).move({pin.x, pin.y, boardZ + pinHeadZ / 2}));

    // The stand adds its trim to `brass`, so this must come before `brass` is shared below, or the
    // trim would be missing. It also sets `display` and `displayWidth`.
    addStand(outer.x, bottom, brass, lamps);

    const SharedMesh board = share(quad(inner));
    scene.root.add(board, materials::unlit(art::plinko::board), Vec3(0, height / 2, boardZ));
    addMouth();
    scene.root.add(share(lacquer), materials::lacquer);
    scene.root.add(share(brass), materials::brass);
    // The glass uses the board's own mesh again, at z = 0.26, just inside the bezel. Additive
    // blending lets it lay reflections over the token and the pins without darkening them.
    Material sheen = materials::unlit(art::machine::glass, Blend::Additive);
    sheen.color.a = 0.7f;
    scene.root.add(board, sheen, Vec3(0, height / 2, bezelFront - 0.04f));

    const float top = height + frameWidth / 2;
    const float z = bezelFront + 0.08f;
    lamps.addBulbs(scene.root,
                   pointsAlong({{-sideX, -0.3f, z}, {-sideX, top, z}, {sideX, top, z}, {sideX, -0.3f, z}}, 45), 0.06f);
}

void PlinkoView::addStand(float width, float top, Mesh& brass, const Lamps& lamps) {
    // It runs down out of sight, so that the board stands on something at every shape of screen.
    constexpr float foot = -9;
    // The front is at z = 0.2, a step behind the rails' 0.3. The panel, trim, window and bulbs are
    // all placed from it, so moving it moves them together.
    constexpr float front = bezelFront - 0.1f;
    constexpr float depth = 0.7f;
    const float body = width - 0.36f;
    Mesh stand = roundedBox({body, top - foot, depth}, 0.1f)
                     .move({0, (top + foot) / 2, front - depth / 2})
                     .shade({0, top, 0}, white, {0, top - 4.5f, 0}, rgb(0x4A2050));
    const float panelTop = top - 0.35f;
    const float panelX = body / 2 - 0.3f;
    Mesh panel = quad({-panelX, panelTop, front + 0.005f}, {panelX, panelTop, front + 0.005f},
                      {panelX, foot, front + 0.005f}, {-panelX, foot, front + 0.005f})
                     .shade({0, panelTop, 0}, rgb(0x5A2A8A), {0, top - 4, 0}, rgb(0x1E1040));
    scene.root.add(share(panel), materials::painted);

    for (const float x : {-panelX, panelX})
        brass.add(tube({{x, foot, front + 0.02f}, {x, panelTop, front + 0.02f}}, 0.035f, 6));
    brass.add(tube({{-panelX, panelTop, front + 0.02f}, {panelX, panelTop, front + 0.02f}}, 0.035f, 6));
    for (const float x : {-body / 2, body / 2})
        brass.add(tube({{x, foot, front}, {x, top, front}}, 0.045f, 6));

    // A row of bulbs over a dark window, just under the board, that shows the tokens left and the pins lit.
    const float slotY = panelTop - 0.52f;
    // The window keeps 0.15 clear of the panel's trim on each side. With the frame's measures this
    // comes to `2 * halfWidth - 0.58`.
    displayWidth = 2 * panelX - 0.3f;
    const std::vector<Vec2> slot = roundedRectangle({displayWidth, 0.46f}, 0.16f);
    brass.add(tube(atDepth(slot, front + 0.04f), 0.035f, 6, true).move({0, slotY, 0}));
    stand.add(extrusion(slot, 0.04f).tint(rgb(0x180C28)).move({0, slotY, front + 0.02f}));
    // In front of the dark window, so that what is placed here is not hidden by it.
    display = {0, slotY, front + 0.07f};
    scene.root.add(share(stand), materials::lacquer);
    lamps.addBulbs(
        scene.root,
        pointsAlong({{-panelX + 0.25f, slotY + 0.3f, front + 0.08f}, {panelX - 0.25f, slotY + 0.3f, front + 0.08f}}, 7),
        0.055f);
}

void PlinkoView::addMouth() {
    // The chevrons fade in over the first 0.12 below `top` and out over the next 0.4, in two quads
    // that meet at `full`.
    constexpr float top = height - 0.08f;
    constexpr float full = height - 0.2f; ///< They come in under the rail and fade out lower down.
    constexpr float bottom = height - 0.6f;
    constexpr float stepsAUnit = 5;
    // Texture rows are counted from `top` in both quads, so the pattern runs on over the join:
    // `full` is at 0.12 * 5 = 0.6 steps and `bottom` at 0.52 * 5 = 2.6.
    const auto band = [](float from, float to, float fromAlpha, float toAlpha) {
        const float z = boardZ + 0.006f;
        return quad({-halfWidth, from, z}, {halfWidth, from, z}, {halfWidth, to, z}, {-halfWidth, to, z})
            .mapInto({{0, (top - from) * stepsAUnit}, {1, (top - to) * stepsAUnit}})
            .shade({0, from, 0}, withAlpha(white, fromAlpha), {0, to, 0}, withAlpha(white, toAlpha));
    };
    Material flow = materials::unlit(art::plinko::mouth, Blend::Alpha);
    // The rows go past 1, so the picture has to repeat.
    flow.tiles = true;
    Node& chevrons = scene.root.add(share(band(top, full, 0, 1).add(band(full, bottom, 1, 0))), flow);
    // The offset falls from 1 to 0, which moves the pattern down by exactly one step. As the
    // picture repeats with each step, the jump back to 1 does not show.
    chevrons.animation.addOnShow(
        "flow",
        Clip(mouthSeconds).looping().track(chevrons.material.uvOffset.y, {{0, 1}, {mouthSeconds, 0, Ease::Linear}}));
}

void PlinkoView::addPins(const Lamps& lamps) {
    // The head's outline is turned about the y axis, then tipped to face the viewer and moved out
    // to the end of the shaft. The depth is in the mesh, so the nodes themselves sit on the board.
    const SharedMesh led =
        share(lathe({{0.04f, -0.01f}, {0.066f, 0.01f}, {0.06f, 0.035f}, {0.034f, 0.055f}, {0, 0.06f}}, 10)
                  .turn({90, 0, 0})
                  .move({0, 0, pinHeadZ}));
    for (const Vec3 pin : pinPositions()) {
        addShadow(scene.root, square_, pin, 0.5f, 0.9f);
        // The blank material is a placeholder: `showLed` below puts in the unlit one and hides the
        // halo, so the pin must be in `lucesLed_` by then.
        Node& light = scene.root.add(led, Material{}, Vec3(pin.x, pin.y, boardZ));
        lamps.addGlow(light, {0, 0, 0.2f}, 0.55f, withAlpha(palette::gold, 0.9f));
        addGlint(lamps, light);
        lucesLed_.push_back(&light);
        showLed(int(lucesLed_.size()) - 1, false);
    }
}

void PlinkoView::addBuckets(const Lamps& lamps) {
    const SharedMesh strip = share(quad({bucketWidth, dividerTop + 0.2f}));
    // Each sign spans all the buckets and is centred on x = 0. Places on it are in pixels, 200 to
    // a unit, so a bucket at x = 1.5 has its prize at 300.
    Sign& plates = scene.root.add<Sign>(Vec3(0, labelPoint(0).y, labelPoint(0).z), pixelsToAUnit);
    Sign& emblems = scene.root.add<Sign>(Vec3(0, prizeY, boardZ + 0.01f), pixelsToAUnit);
    for (int bucket = 0; bucket < bucketCount; ++bucket) {
        Bucket& shown = buckets_[bucket];
        const float x = labelPoint(bucket).x;
        const bool tips = bucketPaysTips(bucket);
        // The strip is `dividerTop + 0.2` high, so this middle puts its foot at y = 0 and its top
        // 0.2 above `dividerTop`.
        const Vec3 back{x, dividerTop / 2 + 0.1f, boardZ + 0.003f};
        scene.root.add(strip, materials::unlit(tips ? art::plinko::bin_blue : art::plinko::bin_gold, Blend::Alpha),
                       back);
        shown.franja = &scene.root.add(
            strip, materials::unlit(tips ? art::plinko::lane_blue : art::plinko::lane_gold, Blend::Alpha),
            back + Vec3(0, 0, 0.002f));

        Widget& prize = emblems.face.add<Image>(Place::centre(x * pixelsToAUnit, 0, 104, 104),
                                                tips ? art::icons::tip : art::icons::counter);
        prize.animation.add(popClip, pop(prize, 1.45f));
        shown.prize = &prize;

        // It starts with alpha 0 and switched off. The clip turns it on, brings it to 0.95 in 0.12
        // seconds, lets it fade and switches it off at 1.4, so an idle bucket draws nothing.
        Node& flare = lamps.addGlow(scene.root, {x, prizeY, 0.15f}, 2.2f, withAlpha(prizeColor(bucket), 0));
        flare.active = false;
        flare.animation.add(
            flareClip, Clip(flareSeconds)
                           .track(flare.active, {{0, true}, {flareSeconds, false, Ease::Step}})
                           .track(flare.material.color.a, {{0, 0}, {0.12f, 0.95f, Ease::OutQuad}, {flareSeconds, 0}}));
        shown.flare = &flare;

        // Four pixels less than the bucket's width leave a gap of 0.02 units between neighbouring
        // plates. The label starts empty, and its text is set through `premios`.
        Image& plate = addCell(plates.face, Place::centre(x * pixelsToAUnit, 10, bucketWidth * pixelsToAUnit - 4, 112));
        Label& amount = plate.add<Label>(Place::centre(0, -3, 160, 84), "", amountStyle(bucket));
        amount.animation.add(popClip, pop(amount, 1.3f));
        premios[bucket] = &amount;
    }
    // New strips are visible, so they are put out here, once all the buckets have theirs.
    showLane(-1);
}

} // namespace brinkfall
