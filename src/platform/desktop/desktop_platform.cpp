/*
 * Assembles the desktop Platform in two stages. Plain data and preferences come first, then the
 * services, most of which are handed a reference to the Platform and so need it to exist at its
 * final address.
 */
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/json_remote_config.h"
#include "platform/desktop/local_consent.h"
#include "platform/desktop/sandbox_store.h"
#include "platform/desktop/save_file.h"
#include "platform/platform.h"

namespace brinkfall {

std::unique_ptr<Platform> makeDesktopPlatform(const PlatformOptions& options) {
    const Paths paths = findPaths(options.dataDir);
    // The preferences take the lock on the data folder through SaveFile, so building this throws
    // when another game holds it.
    std::unique_ptr<Platform> platform(new Platform{
        .clock = options.clock,
        .paths = paths,
        .settings = loadSettings(paths.config + "/settings.json"),
        .appVersion = BRINKFALL_VERSION,
        .headless = options.headless,
        .preferences = Preferences(std::make_unique<SaveFile>(paths.data)),
    });
    // Faults given in the options replace those from settings.json as a whole. This has to come
    // before SandboxStore is made, because its constructor copies them.
    if (options.storeFaults)
        platform->settings.storeFaults = *options.storeFaults;
    platform->device = std::make_unique<DesktopDevice>(*platform);
    platform->http = std::make_unique<CurlHttp>(platform->mailbox);
    platform->links = std::make_unique<DesktopLinks>(DesktopLinks::Options{paths.cache, options.headless});
    platform->consent = std::make_unique<LocalConsent>(*platform);
    platform->ads = std::make_unique<HouseAds>(*platform);
    platform->remoteConfig = std::make_unique<JsonRemoteConfig>(*platform);
    platform->analytics = std::make_unique<AnalyticsFile>(paths.data);
    platform->store = std::make_unique<SandboxStore>(*platform);
    // A headless run passes no popup function.
    platform->notifications =
        std::make_unique<DesktopNotifications>(options.clock, options.headless ? nullptr : showDesktopPopup);
    return platform;
}

} // namespace brinkfall
