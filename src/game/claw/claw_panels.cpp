/*
 * Builds the claw's interface and runs its dialogs: the offer to pay for a game, the instructions,
 * and the close that hands on the prizes. buildClawPanels has to come first, since the other
 * methods use the widgets that it stores. One offer dialog serves for all offers: it is filled
 * anew each time and leads to one of two callbacks, paid or declined, with a detour through the
 * currency store when the bank is short.
 */
#include "game/claw/claw_panels.h"

#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/claw/claw_game.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/kit/piece_pictures.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/state/bank.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

/// What the analytics call the claw's screen, and a game of it.
constexpr std::string_view luckyDip = "LuckyDip";
constexpr std::string_view entranceClip = "anim-panelinfo-entrada";
constexpr std::string_view exitClip = "anim-panelinfo-salida";

constexpr float prizeDelay = 2;
constexpr float instructionsExitDelay = 0.06f;
constexpr float instructionsExitSeconds = 0.3f;

/// The claw swinging over a few charms.
void addClawEmblem(Widget& content) {
    Widget& emblem = content.add(Place::top(0, 240, 400, 400));
    addRays(emblem, Place::fill(-110));
    const auto addCharm = [&emblem](float x, int id, CharmColor color) {
        // The tilt follows the side: x = 220 gives about 18, and x = -220 as much the other way.
        emblem.add<Image>(Place::centre(x, 90, 170, 170), charmPicture(id, color)).rotation = x / 12;
    };
    addCharm(-220, 2, CharmColor::Blue);
    addCharm(220, 7, CharmColor::Pink);
    Image& claw = emblem.add<Image>(Place::centre(0, 0, 340, 340), art::icons::claw);
    // With its pivot halfway along an edge and not in its centre, the claw swings like a pendulum.
    claw.pivot = {0.5f, 0};
    playOnShow(claw, sway(claw, 5));
    addSparkles(emblem, Place::fill(-70, 20, -70, 20));
}

bool canAfford(const ClawOffer& offer) {
    return _Bank.tipsBank >= offer.price;
}

// The bank is not checked here, so call this only after canAfford. The tips are taken before
// paid() runs, so a save made in there already has the price off.
void buy(const ClawOffer& offer) {
    _Sound.PlayOneShot(Sound::Click);
    _Bank.tipsBank -= offer.price;
    _Firebaseevento.EventoSpend(events::spendVirtualCurrency, offer.price, luckyDip);
    offer.paid();
}

void buyAfterTopUp(const ClawOffer& offer) {
    _Sound.PlayOneShot(Sound::Refusal);
    // Holds its own copy of the offer, which has to last until the store calls back. The player is
    // not asked again: the purchase goes through if the bank now covers it, and counts as declined
    // if not.
    const auto retry = [offer] {
        if (canAfford(offer))
            buy(offer);
        else
            offer.declined();
        canvas().CloseCurrencyStoreGUI();
    };
    canvas().OpenCurrencyStore(retry, true);
}

} // namespace

void CanvasClaw::buildClawPanels() {
    garraPanel = &layer(Layer::SideGames).add();
    garraPanel->active = false;
    addBankPair(*garraPanel, Place::top(0, 70, BankPair::size.x, BankPair::size.y));

    buildClawOffer();
    buildClawInstructions();
    middleTexts_.build(Place::centre(0, -230, 860, 400), "botonOkMedio");
    bottomTexts_.build(Place::bottom(0, -320, 860, 400), "botonOkAbajo");
}

// Message and price are placeholders here, as offerClawGame writes the texts each time it shows
// the dialog.
void CanvasClaw::buildClawOffer() {
    const Dialog dialog = addDialog(layer(Layer::Dialogs), {.size = {860, 1090}});
    garraNotReadyPanel = &dialog.root;
    offerTitle_ = &dialog.title;
    addClawEmblem(dialog.content);
    offerMessage_ = &dialog.content.add<Label>(Place::top(0, 530, 740, 130), "", type::message);

    const TextButton price =
        addPriceButton(dialog.content, Place::bottom(0, -215, 560, 140), "garraNotReadyPanelOk", art::icons::tip, 0);
    garraNotReadyPanelOk = &price.button;
    garraTextPanel = &price.label;
    garraNotReadyPanelCancel = &addTextButton(dialog.content, Place::bottom(0, -66, 420, 112),
                                              "garraNotReadyPanelCancel", "No thanks", Hue::Purple)
                                    .button;
}

void CanvasClaw::buildClawInstructions() {
    const Dialog dialog =
        addDialog(layer(Layer::Dialogs), {.title = "PRIZE CLAW", .size = {860, 1020}, .hue = Hue::Blue});
    animInstruccionGarraA = &dialog.root;
    // showClawInstructions plays both clips by these names, so they must be registered under the
    // same constants.
    dialog.root.animation.add(entranceClip, dialog.entrance());
    dialog.root.animation.add(exitClip, dialog.exit());
    addClawEmblem(dialog.content);
    instructionText_ = &dialog.content.add<Label>(Place::top(0, 570, 740, 200), "", type::message);
    instructionButton_ =
        &addTextButton(dialog.content, Place::bottom(0, -80, 480, 136), "animInstruccionGarraAButton", "Let's go!")
             .button;
}

void CanvasClaw::OpenGarraInterfaz(bool show) {
    garraPanel->active = show;
    // Sent whatever `show` is: the launcher passes false, which keeps the panel hidden but still
    // counts the visit.
    _Firebaseevento.Evento(events::screenView, luckyDip);
}

void CanvasClaw::CloseGarraGame() {
    garraPanel->active = false;
    machine().garraSystem->TerminarJuego();
    canvas().HabilitarPoolAnimation();

    // A reference into the claw's own list, which the delayed job below reads again, so the
    // GarraSystem must still exist when the delay is over.
    std::vector<int>& prizes = machine().garraSystem->actionesGuardadasGarraGame;
    if (prizes.empty())
        return;
    logDebug("V6: EJECUTANDO PREMIOS GARRA");
    jobs().after(prizeDelay, [&prizes] {
        // The exchange empties the list before anything is queued, so no record is queued twice,
        // even if a second close has set off another such job.
        for (const int owed : std::exchange(prizes, {}))
            _Drop.queue(owed);
    });
}

void CanvasClaw::OpenFastGarraGame(Action callback) {
    play().PauseGame();
    // Read once, so that the price shown, charged and logged is the same.
    const int price = _Garra._CLAW_PAY_TO_UNLOCK_TIME;
    const auto open = [price, callback] {
        _Firebaseevento.Evento(events::selectLuckyDip, price);
        // By now buy() has taken the price, so the save holds the payment before the claw opens.
        play().SaveGame();
        machine().ActivateGarraGame(false);
        callback();
    };
    const auto giveUp = [callback] {
        // Only a refusal resumes the game here; after a purchase it stays paused while the claw
        // opens. The callback runs either way.
        play().ResumeGame();
        // The menu that leads here took the toasts off the screen.
        canvas().HabilitarPoolAnimation();
        callback();
    };
    offerClawGame({"PLAY NOW?", "The claw is having a rest.\nWake it up right now?", price, open, giveUp});
}

void CanvasClaw::offerClawGame(ClawOffer offer) {
    garraNotReadyPanel->active = true;
    offerTitle_->text = offer.title;
    offerMessage_->text = offer.message;
    garraTextPanel->text = withThousands(offer.price);
    // Both handlers capture the offer by value, because the parameter is gone once this method
    // returns. Each hides the dialog first, so that it is out of the way when the callbacks or the
    // store open something else.
    TarvoMono::SetButtonEventOnce(*garraNotReadyPanelCancel, [this, offer] {
        garraNotReadyPanel->active = false;
        offer.declined();
    });
    TarvoMono::SetButtonEventOnce(*garraNotReadyPanelOk, [this, offer] {
        garraNotReadyPanel->active = false;
        if (canAfford(offer))
            buy(offer);
        else
            buyAfterTopUp(offer);
    });
}

void CanvasClaw::showClawInstructions(std::string_view text, Action dismissed) {
    instructionText_->text = text;
    // The last dismissal left the button switched off.
    instructionButton_->interactable = true;
    TarvoMono::PlayAnimation(*animInstruccionGarraA, entranceClip);

    const auto hide = [this, dismissed = std::move(dismissed)] {
        animInstruccionGarraA->active = false;
        dismissed();
    };
    TarvoMono::SetButtonEvent(*instructionButton_, [this, hide] {
        // Without this, a second press during the exit would start the timeline again and call
        // `dismissed` twice.
        instructionButton_->interactable = false;
        // The exit clip starts after 0.06 s and has 0.3 s to play; at 0.36 s the panel goes off
        // and `dismissed` runs.
        jobs().timeline({
            {instructionsExitDelay, [this] { animInstruccionGarraA->animation.play(exitClip); }},
            {instructionsExitDelay + instructionsExitSeconds, hide},
        });
    });
}

} // namespace brinkfall
