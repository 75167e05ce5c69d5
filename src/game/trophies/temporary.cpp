// TEMPORARY: trophies make no progress, and the room never opens.
#include "game/kit/placeholder.h"
#include "game/state/estatica.h"
#include "game/trophies/achievements.h"
#include "game/trophies/trophy_progress.h"
#include "game/trophies/trophy_room.h"

namespace brinkfall {

// Null for every id, so a caller has to test the pointer before it reads a description through it.
const AchievementDescription* TrophyProgress::GetAchievementDescriptionByID(int) const {
    return nullptr;
}
int TrophyProgress::GetCompletitionReward(int) {
    return 0;
}
int TrophyProgress::GetTresholdAchievement(int) {
    return 0;
}
// Leaves colaDesbloqueo as it is, so no stored level-up comes back.
void Achievements::Load() {}
// Drops the amount, so no level-up gets queued from here.
void MachineTrophies::AgregarProgresoAchievement(Tipos_trofeos, int) {}

void CanvasTrophies::buildTrophyRoom() {
    achivementsPanel = placeholderPanel();
}
void CanvasTrophies::OpenAchivements() {}
void CanvasTrophies::OpenAchivementsEspecial(TrophyPresentation, Tipos_trofeos) {}

} // namespace brinkfall
