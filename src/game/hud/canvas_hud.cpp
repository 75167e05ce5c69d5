/*
 * Builds the game screen's parts in order; padreMensajesPool must be set before the announcements
 * dereference it.
 */
#include "game/hud/canvas_hud.h"

namespace brinkfall {

void CanvasHud::buildGameScreen() {
    buildHud();
    wireHud();
    buildToasts();
    buildCounterNotices();
    buildAnnouncements(*padreMensajesPool);
    buildCoinFly();
    loader = buildLoader();
}

} // namespace brinkfall
