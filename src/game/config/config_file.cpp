// The gate's second way to its values: one JSON file, of which the last good copy is kept.

#include "engine/core/log.h"
#include "game/config/apply_values.h"
#include "game/config/startup_gate.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr std::string_view cacheKey = "jsonAmazon";
/// The rest of the gate's time is for falling back to the cached copy.
constexpr float downloadShareOfTimeOut = 0.9f;

} // namespace

void FirebaseTarvo::GetRequest(const std::string& uri) {
    Estatica.firebaseID = platform().device->uniqueId();
    Estatica.firebaseTOKEN = "AMAZON_" + Estatica.firebaseID;
    logDebug("-APP- FIREBASE ID: {}", Estatica.firebaseID);

    if (online)
        platform().http->get(uri, timeOut * downloadShareOfTimeOut,
                             whileAlive([](const HttpResponse& response) { takeConfigFile(response); }));
    else
        takeConfigFile({.error = "The device is offline"});
}

void FirebaseTarvo::takeConfigFile(const HttpResponse& response) {
    if (response.ok() && setJsonAmazon(response.body)) {
        logDebug("got amazon json Succefull!");
        prefs().setString(cacheKey, response.body);
    } else {
        logDebug("SIN INTERNET o error con el json {}", response.error);
        if (prefs().has(cacheKey) && !setJsonAmazon(prefs().getString(cacheKey)))
            logWarning("Saved \"{}\" cannot be read; using the built-in values", cacheKey);
    }
    Estatica.firebaseReady = true;
}

bool FirebaseTarvo::setJsonAmazon(std::string_view json) {
    const auto elements = parseConfigFile(json);
    if (elements)
        applyConfigFile(*elements);
    else
        logWarning("The configuration file is not a list of \"Items\"");
    return elements.has_value();
}

} // namespace brinkfall
