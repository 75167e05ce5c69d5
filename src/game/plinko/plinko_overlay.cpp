/*
 * Builds the widgets laid over the plinko board and keeps them in line with it. The constructor
 * makes the lasting ones, which are the prompt, the token counter and the pin meter, and the
 * fleeting messages that the game plays by their default clips. followBoard and showPins are then
 * called on each frame with the camera's view and the count of lit pins.
 */
#include "game/plinko/plinko_overlay.h"

#include "art/icons.h"
#include "art/kit.h"
#include "engine/scene/camera.h"
#include "game/kit/kit.h"

namespace brinkfall {
namespace {

// Shorter than the 3.5 s that the game waits after paying, so the message is gone before the board
// closes.
constexpr float paidSeconds = 3.2f;

// The still clip sets the scale to 1 and the fill to teal, which clears the gold of an earlier
// game. The full clip only pulses, and relies on the filled clip, played before it, for its gold.
void addMeterClips(const ProgressBar& meter) {
    Widget& bar = meter.root;
    const auto showHue = [&fill = meter.fill](Hue hue) {
        return [&fill, hue](float) { fill.setSlices(skin::capsule(hue, fill.extent().y)); };
    };
    bar.animation.add(meterStillClip, Clip(0.1f).track(bar.scale, {{0, 1}}).drive(showHue(Hue::Teal)));
    bar.animation.add(meterStartClip, pop(bar, 1.15f));
    bar.animation.add(meterFilledClip, pop(bar, 1.35f).drive(showHue(Hue::Gold)));
    bar.animation.add(meterFullClip, pulse(bar, 1.05f));
}

Widget& addAnnouncement(Widget& parent, Picture icon, std::string heading, std::string amount, std::string caption,
                        float seconds) {
    const PrizeMessage message = addPrizeMessage(parent, icon, std::move(caption), seconds);
    message.heading.text = std::move(heading);
    message.amount.text = std::move(amount);
    return message.root;
}

// The card grows by 170 for each icon, to 320 for one and 490 for two, with the rows at 165 and
// 335. The labels are kept in the order of the icons, which payAgain follows when it fills in the
// sums.
WonMessage addPayout(Widget& parent, std::initializer_list<Picture> icons) {
    const auto [root, body] = addFleeting(parent, Place::centre(0, 0, 760, 0));
    const float height = 150 + 170 * float(icons.size());
    addRays(body, Place::centre(0, 0, 1200, 1200));
    Widget& card = body.add(Place::centre(0, 0, 640, height));
    Widget& inside = addPanel(card, Place::fill()).content;
    WonMessage message;
    message.root = &root;
    message.youGot = &addRibbon(card, Place::top(0, -20, 720, 180), "BONUS!").root;
    for (float y = 165; const Picture icon : icons) {
        message.textos.push_back(&inside.add<Amount>(Place::top(0, y, 520, 140), icon, "", type::prize).label);
        y += 170;
    }
    root.animation.add("paid", springInAndOut(body, paidSeconds));
    return message;
}

// The ring grows from a fifth of its size to full while it fades out, within 0.4 s.
Widget& addTapRing(Widget& parent) {
    const auto [root, body] = addFleeting(parent, Place::centre(0, 0, 180, 180));
    body.add<Image>(Place::fill(), art::kit::ring, palette::teal);
    root.animation.add("tap", Clip(0.4f)
                                  .track(body.scale, {{0, 0.2f}, {0.4f, 1, Ease::OutCubic}})
                                  .track(body.alpha, {{0, 1}, {0.4f, 0, Ease::InQuad}}));
    return root;
}

/// The words on the stand's window, before they are scaled to it.
constexpr Vec2 displaySize{620, 72};

} // namespace

// The members are built in the order of their declaration, and that order matters: the prompt and
// standDisplay are added to the bar's root, and the meter to standDisplay.
PlinkoOverlay::PlinkoOverlay()
    : bar(addSideGameBar("DROP ZONE")), plinko_tapToStart(addPrompt(bar.root, "Tap the top to drop!")),
      standDisplay(bar.root.add(Place::centre(0, 0, displaySize.x, displaySize.y))),
      mensajePlinko(addProgressBar(standDisplay, Place::right(-205, 0, 410, 68))),
      panelAceptarPlinko({.title = "DROP AGAIN?",
                          .message = "Watch a video\nfor more tokens!",
                          .prize = art::icons::plinko,
                          .acceptName = "botonAceptarPlinko",
                          .declineName = "botonNegarPlinko",
                          .location = "DropZone"}) {
    Widget& root = bar.root;
    plinko_tapToStart.words.style.size = 72;
    // Centred anchors, because followBoard sets the position from a point on the canvas.
    plinko_tapToStart.root.anchorMin = plinko_tapToStart.root.anchorMax = Vec2(0.5f);
    addMeterClips(mensajePlinko);
    mensajePlinko.label.style.size = 42;
    contadorPlinko = &addPill(standDisplay, Place::left(97, 0, 194, 68), "", art::icons::counter).label;
    contadorPlinko->style = type::number.sized(42);

    click_anim = &addTapRing(root);
    // The last argument is the message's length. The 1.9 here and the 2.6 of the double reward
    // have matching delays in the game's timelines.
    mensajeInicial = &addAnnouncement(root, art::icons::plinko, "LIGHT THE PINS", "x2", "to double your prize", 1.9f);
    extraDrop = &addAnnouncement(root, art::icons::counter_pile, "EXTRA DROPS!", "", "", 1.5f);
    dobleReward = &addAnnouncement(root, art::icons::gift, "DOUBLE REWARD!", "x2", "", 2.6f);
    ganaCounter = addPayout(root, {art::icons::counter});
    ganaTips = addPayout(root, {art::icons::tip});
    ganaLosDos = addPayout(root, {art::icons::counter, art::icons::tip});
}

void PlinkoOverlay::followBoard(const Camera& camera, Vec3 mouth, Vec3 display, float displayWidth) const {
    plinko_tapToStart.root.position = bar.root.fromCanvas(camera.project(mouth));
    // Projects both edges of the window, so that their midpoint places the words and their
    // distance sizes them. Edges 310 apart, half of displaySize.x, give a scale of 0.94 * 0.5 =
    // 0.47.
    const Vec2 left = camera.project(display - Vec3(displayWidth / 2, 0, 0));
    const Vec2 right = camera.project(display + Vec3(displayWidth / 2, 0, 0));
    standDisplay.position = bar.root.fromCanvas((left + right) / 2.f);
    // A little narrower than the window, to leave its brass rim in sight.
    standDisplay.scale = 0.94f * (right.x - left.x) / displaySize.x;
}

// `needed` must not be zero, as it divides. With 15 of 31 the fill is about 0.48 and the words
// read "15/31 pins for x2". From 31 on the words change, by the same test as hasEnoughPins, and
// the fill amount may pass 1.
void PlinkoOverlay::showPins(int lit, int needed) const {
    const bool full = lit >= needed;
    Label& words = mensajePlinko.label;
    mensajePlinko.fill.fillAmount = float(lit) / float(needed);
    words.text = full ? "Double reward!" : fmt::format("{}/{} pins for x2", lit, needed);
    // A full bar puts the words wholly on its bright fill, where dark ones read better than light.
    words.style = (full ? type::onPlate : type::number).sized(words.style.size);
}

} // namespace brinkfall
