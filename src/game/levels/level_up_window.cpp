/*
 * Opens the level-up window over the end of the fanfare and times what happens in it. buildLevelUp
 * must run first, as the other methods use the widgets that it makes. OpenLevelUpWindow fills the
 * window before showing it; timed jobs then reveal the rewards, the unlock and the buttons.
 */
#include "game/levels/level_up_window.h"

#include "engine/core/log.h"
#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/layers.h"
#include "game/levels/level_rewards.h"
#include "game/levels/level_unlocks.h"
#include "game/levels/level_up_panel.h"
#include "game/levels/level_up_view.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr float revealInterval = 0.5f;
constexpr float burstOverlapSeconds = 1.3f;

/// A booster that was bought early is not presented again at its level.
int levelToPresent(int level) {
    const bool bringsBooster = std::ranges::count(_Booster.inventario, level, &InventarioBooster::desbloqueo) > 0;
    return bringsBooster && Estatica.b_ComproDesbloqueoBoosters ? plainLevel : level;
}

} // namespace

void CanvasLevelUp::buildLevelUp() {
    // The burst enters the layer first, so the window, which the controller adds to the same
    // layer, lies over it while both are on.
    animationLevelUp = &addLevelUpBurst(layer(Layer::Panels));
    controller_ = std::make_shared<CanvasLevelupController>();
    panelLevelUp = &controller_->root;
}

void CanvasLevelUp::OpenLevelUpWindow(std::span<const LevelUpTable> rewards, Action continuation) {
    CanvasLevelupController& view = *controller_;
    const int newLevel = levelIndex() + 1;
    canvas().cortinaLevelUpAnimation->active = false;
    jobs().after(burstOverlapSeconds, [this] { animationLevelUp->active = false; });

    std::vector<EventosCantidad> groups = _Levelup.ParseEventosCantidad(rewards);
    // Doubled before a close or a kill.
    if (_Levelup._dobleRewardActivado)
        for (EventosCantidad& group : groups)
            group.numero *= 2;
    const int count = int(groups.size());
    // Level indices count from 0 and the player's levels from 1: leaving index 4, newLevel is 5
    // and the rosette says 6.
    view.levelNumber.text = std::to_string(newLevel + 1);
    view.gridLevelUp.fill(groups);
    logDebug("num eventos GO {}", count);
    for (int cell = 0; cell < count; ++cell)
        jobs().after(revealInterval * float(cell + 1), [&view, cell] {
            view.gridLevelUp.reveal(cell);
            _Sound.PlayOneShot(rewardCell(cell));
        });

    // Three rewards appear at 0.5, 1 and 1.5 seconds, and the unlock and the buttons are due at 2.
    // Without rewards they are due at 0.5.
    const float allRevealed = revealInterval * float(count + 1);
    const int presented = levelToPresent(newLevel);
    view.resetUnlockArea();
    _CanvasLevelup.GlowDesbloqueoLevelUpPanel(presented, allRevealed, rewardCell(0));

    canvas().callbackLevelUpPanel = std::move(continuation);
    // Held back until the reveals are over, so that the window is not left while their jobs are
    // still waiting.
    view.levelUpPanelButton.interactable = false;
    view.EnableDobleReward(false);
    jobs().after(allRevealed, [&view, presented] {
        _CanvasLevelup.SetLevelUpButtons(presented);
        view.levelUpPanelButton.interactable = true;
    });
    panelLevelUp->active = true;
}

// Just hides the window: the widgets stay for the next level-up, and the stored continuation is
// not run here.
void CanvasLevelUp::CerrarLevelUp() {
    panelLevelUp->active = false;
}

} // namespace brinkfall
