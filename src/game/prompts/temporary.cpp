// TEMPORARY: the player is never prompted.
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/prompts/level_prompts.h"
#include "game/prompts/share_panel.h"
#include "game/state/estatica.h"

namespace brinkfall {

bool RatePrompt::EvaluarRate(int) {
    return false;
}
bool SharePrompt::EvaluarShare(int) const {
    return false;
}
// Sets only sharePopUp, which would otherwise stay null for code that switches the panel through
// it. No rating prompt is created here.
void CanvasPrompts::buildPrompts() {
    sharePopUp = placeholderPanel();
}

} // namespace brinkfall
