#include "game/ads/social_sdk.h"

#include "engine/core/log.h"

namespace brinkfall {

FacebookSDK::FacebookSDK() {
    logDebug("-APP- se inicio facebook sdk");
}

} // namespace brinkfall
