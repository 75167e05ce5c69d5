/*
 * Adds to the trophies' progress and queues a level-up once a target is reached. Presenting one is
 * a separate path, which pauses the game and opens the trophy room.
 */
#include "game/trophies/trophy_progress.h"

#include "engine/core/log.h"
#include "game/hud/canvas_controller.h"
#include "game/menus/badges.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/trophies/achievements.h"

namespace brinkfall {

void MachineTrophies::AgregarProgresoAchievement(Tipos_trofeos kind, int amount) {
    // Progress made before the unlock level is dropped, not kept for later.
    if (levelIndex() < trophyUnlockLevel || kind == Tipos_trofeos::nulo)
        return;
    const int id = _Achievements.describe(kind).id;
    AchievementStatus& status = *Estatica.GetAchievementStatus(id);
    status.AddExp(amount);
    logDebug("V6 : ADD Achievement : {} {}/{}", wireText(kind), status.exp, Estatica.GetTresholdAchievement(id));
    // Also false while this trophy's level-up is queued or under way, so more progress can't queue
    // it twice.
    if (!_Achievements.isDue(kind))
        return;
    canvas().PaintAchievementPanel();
    _Events.TrofeosDisponibles();
    _Achievements.AddColaDesbloqueo(kind);
}

void SubirLevelAchievement(Tipos_trofeos kind) {
    // The shared tag leaves one start pending at most: a second call before it runs replaces the
    // first.
    jobs().restart("TagRunAchivementLevelUp", 0, [kind] { ActivateLevelUpAchievement(kind); });
}

void ActivateLevelUpAchievement(Tipos_trofeos kind) {
    play().PauseGame();
    canvas().DetenerPoolAnimation();
    Estatica.b_SubiendoLevelTrofeo = false;
    Estatica.b_pauseGamePorLevelUpAchievement = true;
    Estatica.b_OtherGameSpecialCounterActived = true;
    canvas().OpenAchivementsEspecial(TrophyPresentation::LevelUp, kind);
}

} // namespace brinkfall
