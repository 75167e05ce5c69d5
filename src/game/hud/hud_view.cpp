/*
 * Creates the strip, the drop pips, the screen cover and the debug label, and stores pointers to
 * them in Hud for the code that updates them later. buildHud comes before wireHud and UpdateStats,
 * which use those pointers. Animations are registered here on the widgets and started from
 * elsewhere.
 */
#include "game/hud/hud.h"

#include "art/hud.h"
#include "engine/ui/canvas.h"
#include "game/kit/kit.h"

namespace brinkfall {
namespace {

constexpr float stripHeight = 190;
constexpr float rowY = 70;

Button& addPlusButton(const BankView& bank, std::string name) {
    return addRoundButton(bank.root, Place::right(-32, 0, 72, 72), std::move(name), art::icons::plus, Hue::Green)
        .button;
}

/// The bank's icon jumps and throws sparks.
Widget& addGainMark(const BankView& bank, Color color) {
    Confetti& sparks = bank.icon.add<Confetti>(Place::fill(), sparkleBurst(color));
    sparks.particles.style.burst = 4;
    sparks.particles.style.size = 34;
    // The clip belongs to the sparks widget but animates the icon, which is its parent. At time 0
    // it also fires the particles, so playing this one clip on the returned widget gives both
    // effects.
    sparks.animation.add("gain", pop(bank.icon).at(0, [&sparks] { sparks.particles.play(); }));
    return sparks;
}

// The scale peaks at 1.6 twice, at 0.15 s and 0.55 s, with a dip to 1.1 between. The last key
// returns it to 1, so the button is left at its normal size.
Clip beckon(Widget& button) {
    return Clip(1.1f).track(button.scale,
                            {{0, 1}, {0.15f, 1.6f}, {0.35f, 1.1f}, {0.55f, 1.6f}, {1.1f, 1, Ease::OutBounce}});
}

} // namespace

void Hud::buildHud() {
    // The strip has to exist before the level bar and the banks are built, because both add their
    // widgets to it.
    topStrip = &layer(Layer::Hud).add(Place::top(0, stripHeight / 2, Canvas::designSize.x, stripHeight));
    buildLevelBar();
    buildBanks();
    settingsGear =
        &addRoundButton(*topStrip, Place::topRight(-68, rowY, 96, 96), "settingsButton", art::icons::settings).button;
    buildDropPips();

    tapadorUniversal = &addShade(layer(Layer::Curtains), 0);
    // It starts switched off, since an active cover would take every tap from the start.
    tapadorUniversal->active = false;

    const TextStyle debugStyle{.font = type::body.font, .size = 26, .outlineColor = palette::ink, .outline = 0.15f};
    debugText_ = &layer(Layer::Debug).add<Label>(Place::left(400, 0, 760, 1300), "", debugStyle, Align::Left);
    debugText_->active = false;
}

void Hud::buildLevelBar() {
    using namespace art::hud;
    levelPanel = &topStrip->add(Place::topLeft(168, rowY, 312, 120));
    const ProgressBar bar = addProgressBar(*levelPanel, Place::right(-120, 0, 240, 62));
    levelBar = &bar.fill;
    // It starts at the rosette's edge, so that the first experience already shows.
    static_cast<Place&>(*levelBar) = Place::fill(26, 4, 4, 4);
    expText = &bar.label;
    // Assigning through a Place reference replaces only the layout that addProgressBar gave the
    // label; its text and style stay as they were.
    static_cast<Place&>(*expText) = Place::fill(44, 8, 14, 8);
    efectoBarraNivel = &bar.root.add<AnimaSpriteUI>(
        Place::fill(), std::vector{glint_0, glint_1, glint_2, glint_3, glint_4, glint_5, glint_6, glint_7});
    // Eight frames at 18 a second make one pass of the glint last about 0.44 s.
    efectoBarraNivel->fps = 18;
    levelText = &addRosette(*levelPanel, Place::left(58, 0, 120, 120), "").label;
}

void Hud::buildBanks() {
    // This must stay the direct parent of cronometroText, because UpdateStats shows and hides the
    // timer through the label's parent.
    Widget& timer = topStrip->add<Image>(Place::topLeft(506, rowY + 62, 200, 54), skin::pill(54));
    Image& clock = timer.add<Image>(Place::left(30, 0, 38, 38), art::icons::clock);
    // The negative inset makes the cover reach slightly past the clock on each side, so no rim
    // shows around it. The bolt is its child and is switched on and off with it.
    cronometroTapador = &clock.add<Image>(Place::fill(-1), skin::round(Hue::Green));
    cronometroTapador->add<Image>(Place::fill(7), art::kit::bolt);
    cronometroTapador->active = false;
    cronometroText = &timer.add<Label>(Place::fill(52, 6, 16, 6), "", type::label.sized(30));

    const BankPair banks = addBankPair(*topStrip, Place::topLeft(646, rowY, BankPair::size.x, BankPair::size.y), 72);
    // This is the same icon that the gain clip animates, so a landing prize and the gain effect
    // share one spot.
    coinPoint = &banks.counters.icon;
    tipPoint = &banks.tips.icon;
    ganaCounter = &addGainMark(banks.counters, palette::gold);
    ganaTip = &addGainMark(banks.tips, palette::blue);
    botonPlus = &addPlusButton(banks.counters, "botonPlus");
    botonPlus->animation.add(noCountersPlusClip, beckon(*botonPlus));
    botonPlusTips = &addPlusButton(banks.tips, "botonPlusTips");
}

void Hud::buildDropPips() {
    constexpr float pitch = 40;
    // Over the board's top, clear of the plain pin under it.
    cooldownPanel = &layer(Layer::Hud).add<Image>(Place::centre(0, -613, 272, 50), skin::pill(50));
    cooldownPanel->active = false;
    // Centres the row on the panel: with six pips and a pitch of 40 the first sits at -100 and the
    // last at 100.
    float x = -pitch * float(dropPips_.size() - 1) / 2;
    for (Widget*& pip : dropPips_) {
        // Only the counter inside is stored as the pip. PaintCoolDown switches that off and the
        // socket stays, which leaves an empty place for a spent drop.
        Image& socket = cooldownPanel->add<Image>(Place::centre(x, 0, 28, 28), art::kit::disc, palette::plum);
        pip = &socket.add<Image>(Place::fill(-3), art::icons::counter);
        playOnShow(*pip, springIn(*pip, 0.25f));
        x += pitch;
    }
    extraDropsText_ = &cooldownPanel->add<Label>(Place::right(50, 0, 96, 50), "", type::number.sized(40), Align::Left);
}

} // namespace brinkfall
