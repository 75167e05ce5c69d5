/*
 * Turns a press on the screen into a dropped Counter or a chosen pin. A press first passes the
 * list of refusals; then a ray from the camera is tested against the pins while one is to be
 * picked, and against the glass otherwise. Two limits slow the drops: a short lock after each tap
 * on the glass, and a count of recent drops that is given back one by one. Taps with an empty bank
 * are counted apart and bring up the offers.
 */
#include "game/machine/screen_ray.h"

#include "engine/core/log.h"
#include "engine/scene/hit_box.h"
#include "engine/ui/button.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/machine/table.h"
#include "game/offers/pop_on_offer.h"
#include "game/piggy_banks/hammers.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

constexpr float tapLock = 0.4f;
constexpr std::string_view tapLockTag = "canShoot";
constexpr std::string_view regainTag = "ActualLimitDropCooldown";

/// Why the machine takes no tap now, if something else owns the screen.
std::optional<std::string_view> refusal(bool isOverUi) {
    const std::pair<bool, std::string_view> reasons[] = {
        {_CanvasPiggybank.csc->piggyBankObject->active, "Pause por animacion del piggybank"},
        {isOverUi, "Point over GUI"},
        {Estatica.b_pauseGamePorPachinko, "Pause por pachinko"},
        {Estatica.b_pauseGamePorSpinner, "Pause por spinner"},
        {Estatica.b_pauseGamePorDailySpinner, "Pause por daily spinner"},
        {Estatica.b_pauseGamePorProSpinner, "Pause por pro spinner"},
        {Estatica.b_pauseGamePorGarraGame, "Pause por juego garra"},
        {Estatica.b_pauseGamePorChallenge, "Pause por challenge"},
        {Estatica.b_pauseDeLevelUp, "Pause por pausa de lvl up"},
        {!Estatica.b_CanClick, "Pausa por cant click"},
    };
    // The first reason that holds is the one logged, so the order of the list changes the message
    // but not whether the tap is refused.
    for (const auto& [holds, text] : reasons)
        if (holds)
            return text;
    return std::nullopt;
}

void pickPin(const Ray& ray) {
    // Takes the first unlit pin in list order that the ray meets, not the nearest one. A tap that
    // meets none leaves the picking on for the next tap.
    for (const auto [box, pin] : machine().physicalTable->pinTargets)
        if (!pin->ledOn && box->cast(ray)) {
            machine().b_enablePinTouch = false;
            return pin->ActivatePinWithBoost();
        }
}

// The caller must have checked that the bank holds a Counter and that the pool has a free piece.
void spendCounter(Vec3 target) {
    --_Bank.counterBank;
    machine().AgregarProgresoAchievement(Tipos_trofeos::Big_Spenders, 1);
    addSaturating(Estatica.GLOBAL_TOTAL_DROPED, 1);
    _Drop.Soltar(target, CounterDrop::Tap);
    _Sound.PlayOneShot(Sound::CoinDrop);
    machine().AddCoolDown();
    _Martillos.Click();
    // The Counter, and a hammer that it may release, are stored with the table at the end of this frame.
    machine().SaveGame();
}

void showNotice(Widget& panel, std::string_view loopClip, Button& close, Button& ok, void (*accept)()) {
    Estatica.b_CanClick = false;
    panel.active = true;
    panel.animation.play(outOfCountersEntryClip);
    panel.animation.queue(loopClip);
    // The panel is held by reference, so it must outlive the listeners of both buttons.
    const auto hide = [&panel] {
        panel.active = false;
        Estatica.b_CanClick = true;
    };
    // The listeners are replaced, not added to, so a notice shown twice does not act twice on one
    // click. On OK, hide stands before accept, so that b_CanClick is already back when the next
    // panel is asked for.
    close.listeners = {hide};
    ok.listeners = {hide, accept};
}

void offerCounters() {
    showNotice(*canvas().noMoreCoinsAnimation, outOfCountersLoopClip, *canvas().noMoreCoinsAnimationCerrar,
               *canvas().noMoreCoinsAnimationOK, [] { canvas().OpenCountersStore(); });
}

void offerBoosters() {
    showNotice(*canvas().noMoreCoinsAnimation2V7, outOfCountersBoosterLoopClip, *canvas().noMoreCoinsAnimation2V7Cerrar,
               *canvas().noMoreCoinsAnimation2V7OK, [] { _Flow.Flow(_Flow.mainmenu_boosterinventory); });
}

} // namespace

void ScreenRay::update() {
    if (!stage().pointer.pressed)
        return;
    if (const auto reason = refusal(IsPointerOverUIObject()))
        return logDebug("{}", *reason);

    const Ray ray = machine().cabinet->camera.ray(stage().pointer.position);
    // While a pin is to be picked the glass is not tested, so a tap that misses the pins costs no
    // Counter.
    if (machine().b_enablePinTouch)
        pickPin(ray);
    else if (const auto hit = machine().physicalTable->glass.cast(ray); hit && acceptsDrop())
        dropAt(*hit);
}

bool ScreenRay::IsPointerOverUIObject() {
    return stage().pointer.overUi;
}

bool ScreenRay::isListening() {
    // Asks with the pointer left out, since the question is about the machine and not about a
    // place on the screen.
    return !refusal(false);
}

bool ScreenRay::acceptsDrop() const {
    return canShoot && machine().CanDropCoinCooldown() && !machine().b_enablePinTouch &&
           Estatica.b_game_is_ready_and_loaded;
}

void ScreenRay::dropAt(Vec3 target) {
    if (_Bank.counterBank <= 0)
        machine().OutOfCounters();
    else if (_Pool.hasFree(PieceKind::Counter))
        spendCounter(target);
    // The lock follows even when nothing fell, because the bank or the pool was empty. This also
    // keeps quick taps from rushing through the count in OutOfCounters.
    canShoot = false;
    jobs().restart(tapLockTag, tapLock, [this] { canShoot = true; });
}

bool MachineTaps::CanDropCoinCooldown() const {
    return actualLimitDrop < _Gameplay._TOTAL_LIMIT_DROP;
}

void MachineTaps::AddCoolDown() {
    ++actualLimitDrop;
    canvas().PaintCoolDown();
    CleanCooldownDrop();
}

void MachineTaps::CleanCooldownDrop() {
    // Gives back one drop for each period and schedules itself again until the count is 0. All
    // calls share one tag, so a new drop starts the wait over: with 3 drops counted and a period
    // of 2 seconds, the count reaches 0 after 6 seconds without a drop.
    jobs().restart(regainTag, _Gameplay._TIME_COOLDOWN_DROP_IN_SECONDS, [this] {
        if (actualLimitDrop <= 0)
            return;
        --actualLimitDrop;
        canvas().PaintCoolDown();
        CleanCooldownDrop();
    });
}

void MachineTaps::OutOfCounters() {
    // Every second tap brings a panel. Once the player has boosters, the two panels take turns.
    const bool hasBoosters = levelIndex() + 1 >= _Gameplay._POPUP_NOMORECOINS_LEVEL_UNLOCK;
    // With boosters, the taps from 1 to 4 bring nothing, the Counters panel, nothing and the
    // boosters panel, and the next one counts as 1 again. Without boosters the count starts over
    // after 2.
    const int taps = ++Estatica.timesNoMoreCoins;
    if (taps == 2)
        offerCounters();
    if (taps == 4 && hasBoosters)
        offerBoosters();
    if (taps == (hasBoosters ? 4 : 2))
        Estatica.timesNoMoreCoins = 0;

    // From here on everything happens at each such tap, whether or not a panel came up.
    _CanvasPopon.PopOnOfferPool(PopOnOfferCode::OutOfCounters);
    canvas().botonPlus->animation.play(noCountersPlusClip);
    _Sound.PlayOneShot(Sound::CoinFlyArrive);
    _Firebaseevento.Evento(events::outOfCounters);
}

} // namespace brinkfall
