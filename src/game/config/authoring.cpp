// An aid for whoever writes a configuration.

#include "engine/core/log.h"
#include "game/config/apply_values.h"
#include "game/config/startup_gate.h"
#include "game/state/json_helper.h"

namespace brinkfall {

void FirebaseTarvo::CreateFirebaseJson() {
    const std::vector<JsonDictionary> defaults = defaultValues();
    logDebug("ARRAY TEST std::vector<JsonDictionary>");
    logDebug("ARRAY TEST {}", JsonHelper.ToJson(defaults));
}

} // namespace brinkfall
