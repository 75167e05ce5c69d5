/*
 * Runs the level-up window once it is open: the glow that uncovers the unlock, the Continue button
 * and the offer to double the rewards for a video. It reads the rewards and the doubled flag from
 * `_Levelup`, so `EventoLevelUp` must have filled them before the buttons are set. A finished
 * video changes the owed records first and then the amounts on show, while the drops wait until
 * the level is taken.
 */
#include "game/levels/level_up_panel.h"

#include "game/ads/ad_policy.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/presentations.h"
#include "game/kit/clips.h"
#include "game/levels/level_rewards.h"
#include "game/levels/level_unlocks.h"
#include "game/levels/level_up_view.h"
#include "game/machine/machine_script.h"
#include "game/menus/badges.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr float glowSeconds = 1;
constexpr int pinsUnlockLevel = 2;

// Looked up at each call, so callbacks that run later hold no reference of their own. `csc` must
// be set by then.
CanvasLevelupController& view() {
    return *_CanvasLevelup.csc;
}

void presentUnlock(int level, Sound sound) {
    const std::optional<LevelUnlock> unlock = unlockAt(level);
    // A level that unlocks nothing hides the area and plays no sound.
    if (!unlock)
        return view().hideUnlockArea();

    _Sound.PlayOneShot(sound);
    view().showUnlock(*unlock);
    if (level == pinsUnlockLevel)
        Estatica.b_FuncionaPines = true;
    if (unlock->charmId)
        _Events.CharmUnlockEvent(*unlock->charmId);
    // Asks whether a category is present, not whether it is nonzero: level 3 carries category 0
    // and still raises the event.
    if (unlock->cardCategory)
        _Events.CardCategoriaUnlock(*unlock->cardCategory);
}

bool opensSideGame(const LevelUpTable& reward) {
    return reward.index == SpecialCounterKind::Spinner || reward.index == SpecialCounterKind::DropZones;
}

void finishDoubleRewardVideo(bool earned) {
    // The offer goes away whether or not the video was watched to its reward, and the return from
    // the ad below also runs in both cases.
    view().EnableDobleReward(false);
    if (earned) {
        _Levelup.doubleRewards();
        // The second set drops with the first, once the level is taken.
        _Animation.DobleRewardAnimation([] { view().gridLevelUp.doubleAmounts(); });
    }
    machine().adSystem->returnFromAd();
}

} // namespace

void Presentations::DobleRewardAnimation(Action end) const {
    _Sound.SonidoDobleReward();
    showFor(view().dobleRewardAnimation, doubleRewardSeconds, std::move(end));
}

void LevelUpPanel::GlowDesbloqueoLevelUpPanel(int level, float delay, Sound sound) const {
    Widget& glow = csc->unlockedLevelUp.unlock_glow;
    // The unlock is filled in as the fade starts, after `delay`, and the glow is switched off when
    // it ends. Nothing here switches the glow on or sets its starting alpha, so that has to be
    // done beforehand.
    tweens().to(glow.alpha, 0.f, glowSeconds,
                {.delay = delay,
                 .onStart = [level, sound] { presentUnlock(level, sound); },
                 .onComplete = [&glow] { glow.active = false; }});
}

void LevelUpPanel::SetLevelUpButtons(int level) const {
    SetLevelUpPanelContinueButton(level);
    SetDobleRewardButton();
}

void LevelUpPanel::SetLevelUpPanelContinueButton(int level) const {
    // Wired for one click, so a second tap cannot start the flow or the curtains again.
    csc->SetButtonEventOnce(csc->levelUpPanelButton, [level] {
        _Sound.SonidoClickBoton();
        // The window stays up while the curtain closes, and it is too late for a video by then.
        view().EnableDobleReward(false);
        if (const std::optional<PanelFlow> flow = flowAfter(level))
            _Flow.Flow(*flow);
        else
            _Animation.Cortinas([] { canvas().CerrarLevelUp(); }, [] { _Flow.Flow(_Flow.levelup_mainmenu); });
    });
}

void LevelUpPanel::SetDobleRewardButton() const {
    // A set resumed after a restart may already be doubled, and then it is not offered again. A
    // single Spinner or DropZones among the rewards also rules the offer out.
    const bool offered = !_Levelup._dobleRewardActivado &&
                         std::ranges::none_of(_Levelup.eventosLevelUp, opensSideGame) &&
                         machine().adSystem->EstaListoVideoReward();
    // Called in both cases, so that a button left from an earlier level-up is put away when there
    // is no offer.
    csc->EnableDobleReward(offered);
    if (!offered)
        return;
    csc->SetButtonEventOnce(csc->dobleRewardButton, [] {
        _Sound.SonidoClickBoton();
        machine().adSystem->MuestraVideoReward(finishDoubleRewardVideo);
    });
}

} // namespace brinkfall
