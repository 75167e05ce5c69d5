// TEMPORARY: no rewards and no window; a level-up applies at once.
#include "game/hud/canvas_controller.h"
#include "game/kit/placeholder.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_rewards.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"

namespace brinkfall {

// Ends what SubirDeNivel began: the pause and the stopped pool animation. While
// b_EVENTOSUBIENDOLEVEL is set, CheckLevelUp takes a level-up to be under way, so it is cleared
// too. Experience beyond the level's target is dropped.
void LevelUpRewards::EventoLevelUp(LevelTable level) {
    machine().actualLevel = level;
    machine().totalExp = 0;
    Estatica.b_EVENTOSUBIENDOLEVEL = Estatica.b_pauseDeLevelUp = false;
    machine().ResumeGame();
    canvas().HabilitarPoolAnimation();
}

const LevelUpTable* LevelUpRewards::GetRandomSpecialCounterEvent() const {
    return &row(Kind::Counter);
}

void BigTipRewards::DropEvent() {}

void CanvasLevelUp::buildLevelUp() {
    panelLevelUp = placeholderPanel();
    animationLevelUp = placeholderPanel();
    // SubirDeNivel plays this clip by name.
    animationLevelUp->animation.add(levelUpClip, Clip(1));
}

void CanvasLevelUp::CerrarLevelUp() {}

} // namespace brinkfall
