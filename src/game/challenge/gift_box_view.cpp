/*
 * Sets the stage for the gift box: a lit scene with podium and backdrop, a camera, and the
 * messages and button laid over it. The constructor builds everything once, and prepare() resets
 * it for each presentation. After that the view is steered by switching widgets on and off, since
 * most of their animations are tied to being shown. The tap prompt is the exception, with named
 * clips that the hint methods play.
 */
#include "game/challenge/gift_box_view.h"

#include "art/challenge.h"
#include "engine/scene/shapes.h"
#include "game/kit/kit.h"
#include "game/kit/scenery.h"
#include "game/screen/aspect.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

// Springs in once, pulses while the box waits, and springs out at the tap.
constexpr std::string_view promptInClip = "tap to open - start";
constexpr std::string_view promptClip = "tap to open";
constexpr std::string_view promptOutClip = "tap to open - end";

/// Its top is at height 0.
void addPodium(Node& parent) {
    constexpr float radius = 1.95f;
    constexpr float height = 0.5f;
    constexpr int sides = 48;
    // A glow picture tinted dark and blended by alpha gives a soft shadow, laid just below the
    // drum's foot.
    Material shadow = materials::unlit(art::kit::glow, Blend::Alpha);
    shadow.color = palette::night;
    parent.add(share(quad({7.5f, 7.5f}).turn({-90, 0, 0})), shadow, Vec3(0, -height - 0.05f, 0));

    const Mesh drum =
        lathe({{radius, -height}, {radius, 0}}, sides).shade({0, -height, 0}, rgb(0x9080A0), Vec3(0), white);
    parent.add(share(drum), materials::lacquer);
    parent.add(share(disc(radius, sides).turn({-90, 0, 0})),
               Material{.picture = art::challenge::podium, .finish = Finish::Matte, .takesShadow = true});
    parent.add(share(torus(radius, 0.055f, sides).add(torus(radius + 0.02f, 0.07f, sides).move({0, -height, 0}))),
               materials::brass);

    std::vector<Vec3> bulbs;
    // 13 bulbs, 13 degrees apart, on the front of the drum alone; the camera looks from that side.
    for (float degrees = -78; degrees <= 78; degrees += 13)
        bulbs.push_back(fromEuler({0, degrees, 0}) * Vec3(0, -height / 2, radius + 0.1f));
    Lamps().addBulbs(parent, bulbs, 0.07f);
}

Scene& addStage() {
    Scene& scene = stage().addScene();
    scene.lighting.towardLight = glm::normalize(Vec3(-0.4f, 0.8f, 0.5f));
    scene.lighting.sky = rgb(0xD0C8D8);
    scene.lighting.ground = rgb(0x907CA0);
    scene.lighting.shadowCentre = {0, 0.8f, 0};
    scene.lighting.shadowRadius = 3;
    scene.backdrop.add<Image>(Place::fill(), art::challenge::stage);
    addRays(scene.backdrop, Place::centre(0, 40, 1400, 1400), withAlpha(palette::bulb, 0.3f));
    addBulbString(scene.backdrop, 110);
    addPodium(scene.root);
    return scene;
}

// The spring moves the hint and the spin moves the ring inside it, so the two animations don't
// write to the same widget.
Widget& addDashedRing(Widget& parent) {
    Widget& hint = parent.add(Place::centre(0, 220, 860, 860));
    playOnShow(hint, springIn(hint));
    Image& ring = hint.add<Image>(Place::fill(), art::challenge::dashed_ring);
    playOnShow(ring, spin(ring, 24));
    addTutorialHand(hint, Place::centre(130, 110, 0, 0)).active = true;
    return hint;
}

Widget& addTapPrompt(Widget& parent) {
    Widget& prompt = parent.add<Label>(Place::centre(0, -350, 940, 130), "Tap to open!", type::display.sized(104));
    prompt.animation.add(promptInClip, springIn(prompt));
    prompt.animation.add(promptClip, pulse(prompt));
    prompt.animation.add(promptOutClip, springOut(prompt));
    return prompt;
}

// Confetti and words both start on being shown, so switching this one widget on runs the whole
// cheer.
Widget& addCheer(Widget& parent) {
    Widget& cheer = parent.add();
    addConfettiOnShow(cheer, Place::top(0, -30, 0, 0), confettiRain());
    Label& words = cheer.add<Label>(Place::centre(0, -470, 940, 150), "FANTASTIC!", type::prize.sized(130));
    words.archRadius = 2200;
    playOnShow(words, springIn(words, 0.5f).track(words.rotation, {{0, -14}, {0.5f, 0, Ease::OutBack}}));
    return cheer;
}

Button& addWayBack(Widget& parent) {
    Button& back = addTextButton(parent, Place::bottom(0, -110, 520, 140), "botonBackUI", "Continue").button;
    playOnShow(
        back,
        Clip(0.5f).track(back.offset.x, {{0, -150}, {0.5f, 0, Ease::OutSine}}).track(back.alpha, {{0, 0}, {0.25f, 1}}));
    return back;
}

} // namespace

// C++ initialises members in the order in which the class declares them. The scene has to be
// declared before the camera, the box and the hit box, and the top bar before the widgets added to
// its root. The hit box is wider than the box, 2.6 against 1.7, and belongs to the scene, so it
// stays put while the box hops.
GiftBoxView::GiftBoxView()
    : scene(addStage()), camera(stage().addCamera(scene)), cajaRegalo(scene.root),
      challengerHit(scene.root.add<HitBox>("giftBox", Vec3(0, 1.1f, 0), Vec3(2.6f, 2.4f, 2.4f))),
      challengerTopUI(addSideGameBar("DAILY GIFT")), lineaSegmentada(addDashedRing(challengerTopUI.root)),
      tapToOpen(addTapPrompt(challengerTopUI.root)), fantasticMSG(addCheer(challengerTopUI.root)),
      botonBackUI(addWayBack(challengerTopUI.root)) {
    camera.name = "giftBox";
    camera.position = {0, 5.6f, 13.2f};
    camera.target = {0, 1.9f, 0};
    DetectaAspecto(camera, CameraRole::challengerComplete);
}

// The bar comes on, but the hint, cheer and button go off, as the last presentation may have left
// them showing.
void GiftBoxView::prepare(const DayPrizes& prizes, int dayIndex) {
    challengerTopUI.root.active = true;
    lineaSegmentada.active = tapToOpen.active = fantasticMSG.active = botonBackUI.active = false;
    cajaRegalo.prepare(prizes, dayIndex);
}

void GiftBoxView::showTapHint() {
    lineaSegmentada.active = tapToOpen.active = true;
    tapToOpen.animation.play(promptInClip);
    tapToOpen.animation.queue(promptClip);
}

// The ring vanishes at once, but the prompt stays active so that its closing clip can be seen;
// prepare() switches it off next time.
void GiftBoxView::hideTapHint() {
    lineaSegmentada.active = false;
    tapToOpen.animation.play(promptOutClip);
}

} // namespace brinkfall
