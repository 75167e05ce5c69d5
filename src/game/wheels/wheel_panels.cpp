/*
 * Builds the overlays, prompts and prize displays of the three wheels, and opens, fills and closes
 * them. buildWheelPanels has to run first, because the other public methods follow pointers that
 * it fills. Opening a wheel only shows its overlay, while closing one hides everything over it and
 * then tells the wheel's own system. The greeting and the prize displays lie outside the three
 * panels, so hideWheel clears them whichever wheel it is given.
 */
#include "game/wheels/wheel_panels.h"

#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/machine/machine_script.h"
#include "game/side_games/video_offer.h"
#include "game/wheels/wheel_looks.h"
#include "game/wheels/wheel_panel_view.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {
namespace {

constexpr float hammerPrizeSeconds = 2.383f;
// The greeting turns over like a sign to show the overlay's title on its back.
constexpr std::string_view turnAwayClip = "turnAway";
constexpr std::string_view turnToClip = "turnTo";
// Shared by both clips, so that the overlay's title starts to open just as the greeting has gone
// flat.
constexpr float halfTurn = 0.18f;

// The display keeps `one` and `many` as views, so their text must outlive it, as the literals in
// buildPrizeDisplays do. The lambda holds its own copy of `message`, since the local one ends with
// this call. The picture set here is only a first one; play() replaces it for each row.
CanvasWheels::PrizeDisplay addDisplay(WheelPrize prize, std::string_view one, std::string_view many) {
    const PrizeMessage message = addPrizeMessage(layer(Layer::SideGames), prizePicture(prize, 1), std::string(many));
    // Low enough to leave the winning segment in view.
    message.root.position.y = 170;
    return {&message.root, &message.icon, &message.amount, &message.caption, one, many, [message](float seconds) {
                lastFor(message, seconds);
            }};
}

} // namespace

// Five Hammers read "5", two silver Counters "+2", and a single Bulldozer leaves the amount empty
// and shows only its picture and caption.
void CanvasWheels::PrizeDisplay::play(const WheelRow& row, float seconds) const {
    icon->picture = prizePicture(row.prize, row.experiencia);
    // Hammers show the amount alone, and always; the other prizes a gain, and none for a single piece.
    if (row.prize == WheelPrize::Hammers)
        amount->text = withThousands(row.experiencia);
    else
        amount->text = row.experiencia > 1 ? "+" + withThousands(row.experiencia) : "";
    caption->text = nounFor(row.experiencia, one, many);
    lastFor(seconds);
    root->animation.play();
}

// Defined here because the header merely declares VideoOffer and WheelPanel, and the unique_ptr
// members need the complete types to destroy them.
CanvasWheels::CanvasWheels() = default;
CanvasWheels::~CanvasWheels() = default;

// Some clips and a frame callback set up from here capture `this`, so the object must stay at one
// address for as long as those widgets run.
void CanvasWheels::buildWheelPanels() {
    buildSpinnerPanel();

    dailySpinnerPanel = addWheelPanel("DAILY SPIN", Hue::Blue, "Your free spin for today");
    // It greets the player where the overlay's ribbon comes at the swipe.
    dailySpinTitle =
        &addRibbon(layer(Layer::SideGames), Place::top(0, 290, 900, 225), "A GIFT FOR YOU", Hue::Gold).root;
    dailySpinTitle->active = false;
    // The added track puts the height back to 1. turnAwayClip leaves it at 0, and the greeting
    // would otherwise come back flat on a later visit.
    playOnShow(*dailySpinTitle, springIn(*dailySpinTitle, 0.6f).track(dailySpinTitle->stretch.y, {{0, 1}}));
    dailySpinTitle->animation.add(
        turnAwayClip,
        Clip(halfTurn).track(dailySpinTitle->stretch.y, {{0, 1}, {halfTurn, 0, Ease::InQuad}}).at(halfTurn, [this] {
            dailySpinTitle->active = false;
        }));
    Widget& overlayTitle = dailySpinnerPanel->bar.title.root;
    // Stays flat for the first 0.18 seconds, while the greeting turns away, and then opens until
    // 0.48. The scale is held at 1 so that only the height moves.
    overlayTitle.animation.add(
        turnToClip, Clip(halfTurn + 0.3f)
                        .track(overlayTitle.scale, {{0, 1}})
                        .track(overlayTitle.stretch.y, {{0, 0}, {halfTurn, 0}, {halfTurn + 0.3f, 1, Ease::OutBack}}));

    proSpinnerPanel = addWheelPanel("PRO SPINNER", Hue::Purple, "The biggest prizes on the pier");
    buildPayToPlayPanel();
    buildPrizeDisplays();
}

void CanvasWheels::buildSpinnerPanel() {
    spinnerPanel = addWheelPanel("SUPER SPINNER", Hue::Coral, "Every spin wins");
    spinnerCounterText =
        &addPill(spinnerPanel->bar.root, Place::topRight(-110, 70, 170, 80), "", art::icons::games).label;
    // Read afresh on each frame, so a change of the machine's counter shows without a call to this
    // class.
    spinnerCounterText->onFrame = [this](float) {
        spinnerCounterText->text = std::to_string(machine().spinnerCounter);
    };
    panelAceptarSpinner = std::make_unique<VideoOffer>(VideoOfferOptions{.title = "SPIN AGAIN?",
                                                                         .message = "Watch a video\nfor one more spin!",
                                                                         .prize = art::icons::games,
                                                                         .acceptName = "botonAceptarSpinner",
                                                                         .declineName = "botonNegarSpinner",
                                                                         .location = "Spinner"});
}

// A sheet at the foot rather than a dialog, so that the player sees what is on the wheel before paying.
void CanvasWheels::buildPayToPlayPanel() {
    const Panel sheet = addPanel(layer(Layer::SideGames), Place::bottom(0, -205, 1000, 350));
    sheet.frame.active = false;
    // Slides up from 420 below its resting place whenever the sheet is shown.
    playOnShow(sheet.frame, Clip(0.45f).track(sheet.frame.offset.y, {{0, 420}, {0.45f, 0, Ease::OutBack}}));
    Widget& inside = sheet.content;
    inside.add<Label>(Place::top(0, 72, 900, 90), "Spin for a big prize?", type::title);
    // The cost is read once, while the sheet is built. A later change has to be written to
    // proSpinnerCostText.
    const TextButton ok = addPriceButton(inside, Place::bottom(190, -90, 500, 140), "proSpinnerPayToPlayButtonOK",
                                         art::icons::tip, _Prospinner._PAY_PRO_SPINNER_COST);
    const TextButton cancel = addTextButton(inside, Place::bottom(-265, -90, 350, 124),
                                            "proSpinnerPayToPlayButtonCancel", "Not now", Hue::Purple);

    proSpinnerPayToPlayPanel = &sheet.frame;
    proSpinnerCostText = &ok.label;
    proSpinnerPayToPlayButtonOK = &ok.button;
    proSpinnerPayToPlayButtonCancel = &cancel.button;
}

// One display for each WheelPrize. A new prize needs one here and a place in the lists of
// showWheelPrize and hideWheelPrizes.
void CanvasWheels::buildPrizeDisplays() {
    premioCounter = addDisplay(WheelPrize::Counters, "Counter", "Counters");
    premioTip = addDisplay(WheelPrize::Tips, "Tip", "Tips");
    premioSilver = addDisplay(WheelPrize::Silver, "Silver Counter", "Silver Counters");
    premioGiantCounter = addDisplay(WheelPrize::Surge, "Surge dropper", "Surge droppers");
    spinner_bulldozer = addDisplay(WheelPrize::Bulldozer, "Bulldozer", "Bulldozers");
    spinner_bouncer = addDisplay(WheelPrize::Bouncer, "Bouncer builder", "Bouncer builders");
    spinnerHammerAnimation = addDisplay(WheelPrize::Hammers, "Hammer", "Hammers");
}

// The prize's enum value is the index into the list: Surge is 5 and so finds premioGiantCounter.
// Reordering either one alone would show the wrong prize.
void CanvasWheels::showWheelPrize(const WheelRow& row, float seconds) const {
    // In the order of WheelPrize.
    const std::array displays{&premioCounter,     &premioTip,          &premioSilver,   &spinnerHammerAnimation,
                              &spinner_bulldozer, &premioGiantCounter, &spinner_bouncer};
    // The hammers' display keeps its own time on every wheel.
    displays[size_t(row.prize)]->play(row, row.prize == WheelPrize::Hammers ? hammerPrizeSeconds : seconds);
    _Sound.PlayOneShot(Sound::Reward);
}

void CanvasWheels::hideWheel(const WheelPanel& panel) const {
    panel.show(false);
    // Switched off directly, without the exit clip, since the wheel may close while either prompt
    // is up.
    panel.spinerNOcanvas.active = panel.canvasTapToStop.active = false;
    dailySpinTitle->active = false;
    hideWheelPrizes();
}

void CanvasWheels::hideWheelPrizes() const {
    // Stops all of them, because nothing here records which one was played last.
    for (const PrizeDisplay* display : {&premioCounter, &premioTip, &premioSilver, &spinnerHammerAnimation,
                                        &spinner_bulldozer, &premioGiantCounter, &spinner_bouncer})
        display->root->animation.stop();
}

void CanvasWheels::OpenSpinnerInterfaz() const {
    spinnerPanel->show(true);
}

void CanvasWheels::OpenDailySpinnerInterfaz() const {
    dailySpinnerPanel->show(true);
    // Without the greeting on screen there is nothing to turn over, and the title is left to
    // appear with its overlay.
    if (!dailySpinTitle->active)
        return;
    dailySpinTitle->animation.play(turnAwayClip);
    dailySpinnerPanel->bar.title.root.animation.play(turnToClip);
}

void CanvasWheels::OpenProSpinnerInterfaz() const {
    proSpinnerPanel->show(true);
}

void CanvasWheels::CloseSpinnerMachine() const {
    hideWheel(*spinnerPanel);
    machine().spinnerSystem->Close();
    canvas().HabilitarPoolAnimation();
}

void CanvasWheels::CloseProSpinnerMachine(bool intoStartFlow) const {
    hideWheel(*proSpinnerPanel);
    machine().proSpinnerSystem->Close(intoStartFlow);
    // When the start-of-session flow goes on from here, the pool animation is left as it is.
    if (!intoStartFlow)
        canvas().HabilitarPoolAnimation();
}

} // namespace brinkfall
