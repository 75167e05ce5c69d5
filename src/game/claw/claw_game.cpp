/*
 * Runs a claw game from the dealing of the heap to the offer of another. The constructor ties the
 * heap, the buttons and the frame loop to this object; after that update drives the input, the
 * crane and the carried piece, while the heap steps at a fixed rate and reports captures to pay.
 * The tries live in fichas, and owed_ names the record that keeps them between sessions. A bought
 * game gets a new record and comes back through StartGame.
 */
#include "game/claw/claw_game.h"

#include "game/analytics/events.h"
#include "game/charms/charms.h"
#include "game/claw/claw_layout.h"
#include "game/claw/claw_view.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/presentations.h"
#include "game/kit/format.h"
#include "game/kit/piece_pictures.h"
#include "game/machine/machine_script.h"
#include "game/side_games/launch.h"
#include "game/state/owed.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr float lessonDelay = 1;

} // namespace

// The callbacks hold a bare `this`, so the object must stay at one address for as long as they can
// run.
GarraSystem::GarraSystem() : view_(std::make_unique<ClawView>()) {
    machine().garraSystem = this;
    view_->heap.onCapture = [this](const ClawSlot& slot) { pay(slot); };
    view_->cabinet.boton.hitBox.takesPointer = [this] { return buttonTakesPress(); };
    view_->cabinet.botonShuffle.hitBox.takesPointer = [this] { return shuffleTakesPress(); };
    view_->scene.root.onFrame = [this](float seconds) { update(seconds); };
    stage().eachFixedStep([this] {
        // The pieces stand still while the game is hidden.
        if (view_->padre.active)
            view_->heap.step(fixedStep);
    });
    InitTable(0);
}

// Defined here, where claw_view.h is included, because unique_ptr needs the complete ClawView to
// delete it.
GarraSystem::~GarraSystem() = default;

Camera& GarraSystem::camera() {
    return view_->camera;
}

void GarraSystem::StartGame(int owed) {
    view_->padre.active = true;
    owed_ = owed;
    // Keeps a try left open in an earlier game from being settled against the new record.
    tryOpen_ = false;
    const Owed* record = _Owed.find(owed);
    // The record's amount is the number of tries left, as settleTry stored it. Without a record
    // the table opens with none.
    InitTable(record ? record->amount : 0);
}

void GarraSystem::InitTable(int tries) {
    toleranciaCorrimiento = _Garra._CLAW_GRAB_TOLERANCE;
    view_->garraGO.snapShut();
    fichas = tries;
    showTries();
    resetGarra();
    const bool lessonShowsShuffle = b_terminoSegundaFaseTutorial && Estatica._LAST_3_GARRA_TUTORIAL_ENABLED;
    // Counting the shuffles as used up blocks the button, since shuffleTakesPress refuses at the
    // limit. endTry sets the count back to 0 when the lesson's try is over.
    setShufflesUsed(lessonShowsShuffle ? Estatica._LIMIT_SHUFLE_CLAWGAME : 0);
    SetRandomTable();

    // A try begun before the lesson's first words would be cut in two by them.
    enterPhase(b_tutorial ? ClawPhase::none : ClawPhase::enSpawn);
    if (b_tutorial)
        jobs().after(lessonDelay, [this] { welcome(); });
}

void GarraSystem::SetRandomTable() {
    // While this is set, update holds that slot at the grip and keeps the light off, so it is
    // cleared before the new heap is dealt.
    atascadoGO = nullptr;
    view_->heap.deal(masaCharm);
}

void GarraSystem::ApagarCharms() {
    view_->heap.rest(masaCharm);
}

bool GarraSystem::charmAgarrable(const ClawSlot& slot) const {
    // Without the qualifier the name would find this member, which takes one argument, and not the
    // free function.
    return brinkfall::charmAgarrable(slot, view_->garraGO.grip(), toleranciaCorrimiento);
}

// The order matters: input can change the phase, advance then moves the grip, and the light and
// the carried piece follow it. Placed before advance, the piece would lag a frame behind the
// fingers.
void GarraSystem::update(float seconds) {
    readInput();
    ClawCrane& crane = view_->garraGO;
    crane.advance(seconds);
    if (atascadoGO || claw::isInCorner(crane.grip()))
        crane.switchLightOff();
    else
        crane.shineOn(view_->heap.surfaceUnder(crane.grip()), view_->camera.position);
    if (atascadoGO)
        atascadoGO->node.position = crane.grip() + heldOffset_;
}

void GarraSystem::pay(const ClawSlot& slot) {
    view_->cabinet.celebrate();
    machine().oneShotSource.playOneShot(clipOf(Sound::Reward));

    // A lit charm pays its own ctv, an unlit one a flat amount whatever the charm.
    const int amount = slot.lit ? _Charm.GetCharmByID(slot.charmId).ctv : _Garra._CLAW_SCORE_OFF_COUNTERS;
    play().AddCounters(amount);
    // Comes before the save, so that the try is settled along with its counters. The call in
    // endTry then finds tryOpen_ false and does nothing.
    settleTry();
    // Saved at once: the claw game can last a minute, and nothing else saves while it does.
    play().SaveGame();
    _Firebaseevento.EventoEarn(currency_names::counter, amount,
                               fmt::format("Player wins {} counters in Varuv Avi", amount));

    // The reveal has the console's words to itself, and shows the charm caught, lit or not.
    view_->prompt.root.active = false;
    // Just one of the two messages shows, so a second prize soon after the first takes its place.
    view_->mensajeCounterPrendido.root.active = slot.lit;
    view_->mensajeCounterApagado.root.active = !slot.lit;
    const PrizeMessage& message = slot.lit ? view_->mensajeCounterPrendido : view_->mensajeCounterApagado;
    message.icon.picture = charmPicture(slot.charmId, slot.color);
    message.amount.text = "+" + withThousands(amount);
    message.caption.text = nounFor(amount, "Counter", "Counters");
    message.root.animation.play();
    if (!slot.lit)
        return;

    actionesGuardadasGarraGame.push_back(_Owed.owePieces(OwedPiece::Charm, charmCode(slot.charmId, slot.color)));
}

void GarraSystem::VideoOrBack() {
    canvas().OpenGarraInterfaz(true);
    canvas().offerClawGame({.title = "OUT OF TRIES",
                            .message = "Fancy another go?\nA fresh heap is waiting!",
                            .price = _Garra._CLAW_PAY_TO_PLAY,
                            .paid =
                                [this] {
                                    // The new record must be in owed_ before ReActivateGarraGame,
                                    // which copies it for the delayed start.
                                    owed_ = machine().oweClaw();
                                    play().SaveGame();
                                    ReActivateGarraGame();
                                    canvas().OpenGarraInterfaz(false);
                                },
                            .declined = [] { canvas().CloseGarraGame(); }});
}

void GarraSystem::ReActivateGarraGame() {
    canvas().animCerrarCortina->animation.play();
    // The old heap stays until the curtain has had its time; only then does StartGame deal a new
    // one.
    jobs().after(curtainSeconds, [this, owed = owed_] { StartGame(owed); });
}

void GarraSystem::TerminarJuego() {
    _Flow.Flow(_Flow.garra_mainmenu);
}

void GarraSystem::CerrarGarraGame() {
    Estatica.b_OtherGameActionActived = true;
    b_isLevelUp = false;
    // One callback hides the scene, which also stops the heap's steps, and the other clears the
    // flags, so b_OtherGameActionActived stays set until that second one runs.
    _Animation.Cortinas([this] { view_->padre.active = view_->camera.active = false; },
                        [] {
                            Estatica.b_OtherGameActionActived = false;
                            Estatica.b_OtherGameSpecialCounterActived = false;
                            Estatica.b_pauseGamePorGarraGame = false;
                        });
}

} // namespace brinkfall
