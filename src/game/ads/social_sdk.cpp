/*
 * Pauses the machine while a social screen covers the game and resumes it afterwards; the tracking
 * switch ignores its argument and just logs two lines.
 */
#include "game/ads/social_sdk.h"

#include "engine/core/log.h"
#include "game/machine/machine_script.h"

namespace brinkfall {

FacebookSDK::FacebookSDK() {
    logDebug("-APP- se inicio facebook sdk");
}

void FacebookSDK::OnHideApp(bool gameShown) {
    gameShown ? machine().ResumeGame() : machine().PauseGame();
}

void FBAdSettingsNativeAccess::SetAdvertiserTrackingEnabled(bool) {
    logDebug("Trying to set setAdvertiserTrackingEnabled value on Facebook.");
    logDebug("This method only works on real iOS device.");
}

} // namespace brinkfall
