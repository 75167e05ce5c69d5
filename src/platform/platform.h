#pragma once

#include "engine/core/mailbox.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/remote_config.h"
#include "platform/settings.h"
#include "platform/store.h"

#include <memory>
#include <optional>
#include <string>

namespace brinkfall {

/// Everything that the device offers the game. A service may use those declared above it.
struct Platform {
    Clock& clock;
    Paths paths;
    Settings settings;
    std::string appVersion;
    /// There is no display, sound device or player: nothing may reach the desktop.
    bool headless = false;
    /// The game is minimised, or closing.
    bool inBackground = false;

    Preferences preferences;
    Mailbox mailbox;
    std::unique_ptr<Device> device;
    std::unique_ptr<Http> http;
    std::unique_ptr<Links> links;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Store> store;
    std::unique_ptr<Notifications> notifications;

    // The game scene lends these, for as long as it lasts, to services that cannot draw.
    AdScreen* adScreen = nullptr;
    ConsentForm* consentForm = nullptr;

    /// Call once a frame: runs the callbacks of the services that have an answer, and passes on the logged events.
    void update();
};

struct PlatformOptions {
    /// Must outlive the platform.
    Clock& clock;
    /// Keeps all files in this folder instead of the XDG base directories.
    std::optional<std::string> dataDir;
    bool headless = false;
    /// In place of those of settings.json.
    std::optional<StoreFaults> storeFaults;
};

/// No thread starts unless something is downloaded. Throws `std::runtime_error`, with a message for the player, when
/// the data folder cannot be made or another game is running on it.
std::unique_ptr<Platform> makeDesktopPlatform(const PlatformOptions& options);

} // namespace brinkfall
