/*
 * Runs the reward for a finished day as a chain of timed steps. Iniciar plays the ticks over the
 * challenge panel, swaps to the gift scene, drops the box and then admits a tap. A tap that hits
 * the box opens it, and later in that timeline the Counters are paid and the way back appears.
 * Leaving returns to the machine with the task rows kept since the start. Two flags hold the
 * order: running_ refuses a second start until handBack, and b_canPlay lets one hit through.
 */
#include "game/challenge/gift_box.h"

#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/challenge/challenge_view.h"
#include "game/challenge/gift_box_view.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/side_games/launch.h"
#include "game/side_games/side_game_bar.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

// 6.2 s after the start: the scene is up at 5.8, and the box has landed at 6.83, when the tap is
// invited.
constexpr float dropAt = ticksSeconds + 0.4f;
// From the tap.
constexpr float cheerAt = 4.2f;
// The last card leaves at 3.8 and flies for 0.55, so the cards have been at rest since 4.35 when
// the coins start from one.
constexpr float payAt = 4.55f;
/// From the Counters' prize on the box, with y down.
constexpr Vec2 flightStart{18, 10};

constexpr float leavingSeconds = 0.72f;

Action playing(Sound sound) {
    return [sound] { _Sound.PlayOneShot(sound); };
}

} // namespace

ChallengeSystem::ChallengeSystem() : view(std::make_unique<GiftBoxView>()) {
    logDebug("-APP- se inicio challenger");
    canvas()._challengeSystem = this;
    view->challengerHit.takesPointer = [this] { return b_canPlay; };
    TarvoMono::SetButtonEvent(view->botonBackUI, [this] { cerrarChallengePremio(); });
    stage().eachFrame([this](float) { readTap(); });
}

ChallengeSystem::~ChallengeSystem() = default;

// A refused call changes nothing, because the flag is tested before the prizes and rows are
// stored. They are kept as members since the steps below read them seconds later.
void ChallengeSystem::Iniciar(const DayPrizes& prizes, int dayIndex, const TaskRows& rows) {
    if (std::exchange(running_, true))
        return;
    parametros = rows;
    premios_cantidades = prizes;
    _Firebaseevento.Evento(events::dailyChallComplete, dayIndex);
    canvas().PaintChallengePanel(false, true);
    canvas().OpenChallengePanel(true);
    Animation& ticks = *canvas().challengeView->challengePanelAnimation;
    ticks.play(ticksClip);
    ticks.queue(ticksOffClip);
    _Sound.PlayOneShot(Sound::ChallengeComplete);

    // The curtain starts curtainSeconds early, so that its run ends just as showScene swaps the
    // pictures.
    jobs().timeline({
        {ticksSeconds - curtainSeconds, [] { canvas().animCerrarCortina->animation.play(); }},
        {ticksSeconds, [this, dayIndex] { showScene(dayIndex); }},
        {dropAt, [this] { view->cajaRegalo.drop(); }},
        {dropAt + GiftBoxModel::fallSeconds, [this] { inviteTap(); }},
    });
}

// The view is prepared before its camera is shown, so the last day's open box and messages don't
// appear.
void ChallengeSystem::showScene(int dayIndex) {
    canvas().challengePanel->active = false;
    _CanvasMainmenu.EnableMainMenu(false);
    view->prepare(premios_cantidades, dayIndex);
    showSideGame(view->camera);
}

void ChallengeSystem::inviteTap() {
    view->showTapHint();
    b_canPlay = true;
}

// Runs on each frame. A tap that misses the box leaves b_canPlay set, so the player can try again.
void ChallengeSystem::readTap() {
    const Pointer& pointer = stage().pointer;
    if (!b_canPlay || !pointer.pressed || pointer.overUi)
        return;
    logDebug("Player");
    if (!view->challengerHit.cast(view->camera.ray(pointer.position)))
        return;
    logDebug("Player 1");
    // Cleared before the opening starts, or a second tap would run the whole timeline again.
    b_canPlay = false;
    abrirRegalo();
}

void ChallengeSystem::abrirRegalo() {
    _Sound.PlayOneShot(Sound::Click);
    view->cajaRegalo.open();
    view->hideTapHint();
    jobs().timeline({
        {GiftBoxModel::lidOffAt, playing(Sound::GiftOpen)},
        {GiftBoxModel::prizesOutAt[0], playing(Sound::GiftPop)},
        {GiftBoxModel::prizesOutAt[1], playing(Sound::GiftPop)},
        {GiftBoxModel::prizesOutAt[2], playing(Sound::GiftPop)},
        {cheerAt, [this] { view->fantasticMSG.active = true; }},
        {cheerAt, playing(Sound::Reward)},
        {payAt, [this] { payCounters(); }},
        {payAt, [this] { view->botonBackUI.active = true; }},
    });
}

// The debt is zeroed as it is read, so a repeated call would pay 0.
void ChallengeSystem::payCounters() {
    // In the same commit the flight owes them, until each lands.
    _Owed.pay(std::exchange(_Challenge.owed.counters, 0));
    // The front card is the Counters' one; its place in the world becomes a canvas point, moved 18
    // right and 10 down.
    const Vec2 start = view->camera.project(view->cajaRegalo.premios.front().root.worldPosition()) + flightStart;
    canvas().EfectoCoinsCanvas(premios_cantidades.counters, start, prizeLanding(view->challengerTopUI.banks.counters),
                               canvas().coinNormalMaterial);
}

void ChallengeSystem::cerrarChallengePremio() {
    canvas().cortinaLevelUpAnimation->animation.play();
    view->challengerTopUI.root.active = false;
    jobs().after(leavingSeconds, [this] { handBack(); });
}

// running_ is cleared before the machine takes over, so a new Iniciar is accepted from then on.
void ChallengeSystem::handBack() {
    running_ = false;
    showMachine(view->camera);
    _CanvasMainmenu.EnableMainMenu(true);
    machine().finPremioChallenger(parametros);
}

} // namespace brinkfall
