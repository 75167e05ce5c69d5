#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brinkfall {

/// For development: how the desktop's sandbox store goes wrong, to rehearse it without a rebuild.
struct StoreFaults {
    bool declined = false;         ///< Each payment is declined.
    bool pending = false;          ///< Each purchase is refused, as another one is pending; before `declined`.
    bool late = false;             ///< An order comes only when the purchases are next fetched, as at the next start.
    bool lostConfirmation = false; ///< No confirmation reaches the store, which delivers the order again.
};

/// The names of the faults in settings.json and on the command line, in the order of the fields.
inline constexpr std::string_view storeFaultNames[] = {"declined", "pending", "late", "lostConfirmation"};

/// Nothing when a name is not among `storeFaultNames`.
std::optional<StoreFaults> namedStoreFaults(std::span<const std::string> names);

/// The addresses and switches of the optional settings.json. With the defaults nothing leaves the machine.
struct Settings {
    /// Where the remote configuration comes from; when empty, from remote_config.json in the data folder.
    std::string remoteConfigUrl;
    /// When set, the tunables come from the {"Items":[...]} file at this address instead, and no analytics are kept.
    std::string jsonConfigUrl;
    /// Fetched to check the connection before the rating prompt; when empty, the device is taken at its word.
    std::string connectivityUrl;

    // Where the game's buttons lead. Without its address, none of them leaves the game.
    std::string communityUrl;
    std::string shareUrl;
    std::string storeUrl;
    /// These two take the place of `storeUrl` when `jsonConfigUrl` is set.
    std::string otherStoreUrlUk;
    std::string otherStoreUrlUs;
    std::string feedbackEmail;

    /// Behave as a device without a network.
    bool offline = false;
    /// Ask for consent before any ad is shown.
    bool consentRequired = false;
    /// For development: rewards come at once, without their video, and no interstitial is ever ready.
    bool skipAds = false;
    StoreFaults storeFaults;
};

/// A missing file gives the defaults. A field that cannot be used is reported by name and keeps its default.
Settings loadSettings(const std::string& file);
/// The same for the text of such a file, whose name the warnings give.
Settings parseSettings(std::string_view text, std::string_view file);

} // namespace brinkfall
