// TEMPORARY: the player is never prompted or reminded.
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/prompts/level_prompts.h"
#include "game/prompts/notification_system.h"
#include "game/prompts/share_panel.h"
#include "game/state/estatica.h"

namespace brinkfall {

bool RatePrompt::EvaluarRate(int) {
    return false;
}
bool SharePrompt::EvaluarShare(int) const {
    return false;
}
void CanvasPrompts::buildPrompts() {
    sharePopUp = placeholderPanel();
}

NotificationSystem::NotificationSystem() {
    machine().notifications = this;
}
void NotificationSystem::SendNotification(std::string_view, std::string_view, std::int64_t) {}
void NotificationSystem::IntentaMatarNotificacion() {}

} // namespace brinkfall
