// Aids for whoever writes a configuration or checks the analytics.

#include "engine/core/log.h"
#include "game/config/apply_values.h"
#include "game/config/startup_gate.h"
#include "game/state/json_helper.h"
#include "game/state/services.h"
#include "platform/platform.h"

namespace brinkfall {

// Only writes to the debug log. Apart from the banner, the values are those from when the registry
// was built, not the ones in force now.
void FirebaseTarvo::CreateFirebaseJson() {
    const std::vector<JsonDictionary> defaults = defaultValues();
    logDebug("ARRAY TEST std::vector<JsonDictionary>");
    logDebug("ARRAY TEST {}", JsonHelper.ToJson(defaults));
}

// Looks in a fixed table and not in the registry, so the answer does not change with the
// configuration. A key that is not listed gives -1.
int FirebaseTarvo::CheckItemKey(std::string_view key) {
    constexpr std::pair<std::string_view, int> advised[]{
        {"_CARD_EVENT_LEVELUP_WON", 1},
        {"_CARD_EVENT_TROPHY_WON", 1},
        {"_CARD_EVENT_PIGGY_WON", 1},
        {"_NOTCH_ACTIVATE", 1},
        {"_CARD_RARE", 20},
        {"_CARD_STANDARD", 80},
        {"_LEVEL_UP_14_WEIGHTING_BIG_TIP", 3},
        {"_POP_ON_SHOW_TOLERANCE", 30},
        {"_POP_ON_CANCEL_WALL_BOUNCER_COUNTERS", 10},
        {"_POP_ON_SPENDER_PLAYERS_TIME", 60},
        {"_POP_ON_RV_NUMBER_VIEW", 5},
        {"_POP_ON_RV_VIEWED_PLAYERS_TIME", 40},
    };
    for (const auto& [name, value] : advised) {
        if (name == key)
            return value;
    }
    return -1;
}

// Sends five sample events with fixed values through the real analytics, so a call during normal
// play would mix them with the player's own events.
void FirebaseTarvo::eventoFirebase() {
    const auto log = [](std::string_view name, const std::vector<EventParam>& params) {
        platform().analytics->logEvent(name, params);
    };
    log("login", {});
    log("progress", {{"percent", "0.4"}});
    log("post_score", {{"score", 42}});
    log("join_group", {{"group_id", "sample"}});
    log("level_up", {{"level", 1}});
}

} // namespace brinkfall
