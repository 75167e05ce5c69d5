/*
 * Sets up what the claw's game shows: a lit scene with its own camera, the machine inside it, and
 * a hidden overlay of banks, prompt, prize messages and lesson covers. The constructor builds the
 * scene first and hangs the rest on it. Later, spotlight ties the two halves together by turning a
 * point of the scene into a place on the overlay.
 */
#include "game/claw/claw_view.h"

#include "art/claw.h"
#include "game/claw/claw_layout.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

Scene& addClawScene() {
    Scene& scene = stage().addScene();
    scene.lighting = {.towardLight = {-0.2f, 0.9f, 0.35f},
                      .light = rgb(0x787060),
                      .sky = rgb(0xB8B0C8),
                      .ground = rgb(0x9080B0),
                      .shadowCentre = {0, claw::floorY, 0},
                      .shadowRadius = 4};
    addPierBackdrop(scene.backdrop);
    addBulbString(scene.backdrop, 0);
    return scene;
}

Camera& addClawCamera(Scene& scene) {
    Camera& camera = stage().addCamera(scene);
    camera.name = "claw";
    camera.position = {0, 25.4f, 25.5f};
    camera.target = {0, 9.4f, 1.2f};
    camera.fieldOfView = 24.4f;
    return camera;
}

Widget& addOverlay() {
    Widget& overlay = layer(Layer::SideGames).add();
    overlay.active = false;
    // They show what each prize adds, as over the other side games, until the claw panel brings its own.
    Widget& banks = addBankPair(overlay, Place::top(0, 70, BankPair::size.x, BankPair::size.y)).root;
    // Looks the panel up again on each call, so the two pairs of banks swap without either side
    // telling the other.
    overlay.onFrame = [&banks](float) { banks.active = !canvas().garraPanel->active; };
    return overlay;
}

/// A shade with a clear spot at its centre, and an arrow that points there.
Widget& addSpotlight(Widget& parent, float width) {
    // The picture's edge is plain shade, and is repeated from there outward.
    constexpr float reach = 6000;
    Widget& cover = parent.add(Place::centre(0, 0, reach, reach));
    cover.active = false;
    playOnShow(cover, fadeIn(cover));
    // The ratio grows as the width shrinks, which makes the clear spot smaller: 6000 / 480 = 12.5,
    // but 6000 / 300 = 20.
    cover.add<Image>(Place::fill(), art::claw::spotlight).uv = Rect::around(Vec2(0.5f), Vec2(reach / width));
    addTutorialArrow(cover, Place::centre(0, -0.27f * width, 0, 0)).active = true;
    return cover;
}

} // namespace

// Members are initialised in the order of their declaration. The lamps must stay declared before
// the cabinet and the crane, which both take them, and `padre` before everything that is added to
// it.
ClawView::ClawView()
    : scene(addClawScene()), camera(addClawCamera(scene)), cabinet(buildClawCabinet(scene.root, lamps)),
      garraGO(scene.root, lamps), heap(scene.root.add()), padre(addOverlay()), prompt(addPrompt(padre, "")),
      mensajeCounterPrendido(addPrizeMessage(padre, art::icons::counter, "")),
      mensajeCounterApagado(addPrizeMessage(padre, art::icons::counter_pile, "Counters")),
      tapadorTutorialBotonGrande(addSpotlight(padre, 480)), tapadorTutorialBotonChico(addSpotlight(padre, 340)),
      tapadorTutorialCharm(addSpotlight(padre, 300)), tapadorTutorialTextoIzquierda(addSpotlight(padre, 360)) {
    mensajeCounterPrendido.heading.text = "Charm won!";
}

// The point is projected once, so a cover does not follow a thing that moves; call this again for
// its new place.
void ClawView::spotlight(Widget& cover, Vec3 point) const {
    cover.position = camera.project(point);
    cover.active = true;
}

} // namespace brinkfall
