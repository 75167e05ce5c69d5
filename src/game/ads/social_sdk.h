#pragma once

namespace brinkfall {

/// Where a phone's social SDK hooks in. Nothing starts one on the desktop.
struct FacebookSDK {
    FacebookSDK();
    /// The SDK has covered the game with a screen of its own, or given it back.
    void OnHideApp(bool gameShown);
};

namespace FBAdSettingsNativeAccess {

/// Only an iOS device has this switch; elsewhere it warns and changes nothing.
void SetAdvertiserTrackingEnabled(bool enabled);

} // namespace FBAdSettingsNativeAccess
} // namespace brinkfall
