/*
 * Builds the main canvas by running each feature's build step in turn, the game screen first, so
 * that later panels in a shared layer cover earlier ones.
 */
#include "game/hud/canvas_controller.h"

#include "engine/core/log.h"

namespace brinkfall {

void CanvasController::build() {
    logDebug("-APP- se inicio canvas portrait");
    buildGameScreen();
    buildWheelPanels();
    buildPlinkoPanel();
    buildClawPanels();
    buildCharmPanel();
    buildBoosterStore();
    buildChallengePanel();
    buildTrophyRoom();
    buildQuestionPanel();
    buildLevelUp();
    buildCurrencyStore();
    buildOffers();
    buildSettings();
    buildPrompts();
}

} // namespace brinkfall
