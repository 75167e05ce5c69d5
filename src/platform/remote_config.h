#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brinkfall {

/// Every value travels as text, and the reader decides which type it must have.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// How the service knows this copy of the game.
struct Installation {
    std::string token;
    std::string id;
};

/// The service that changes the game's tunables. Callbacks run on the main thread, in a later frame.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Hands `done` what the service lacks to run on this device, or nothing when it is available.
    virtual void checkDependencies(std::function<void(const std::optional<std::string>& problem)> done) = 0;
    virtual void requestInstallation(std::function<void(const Installation&)> done) = 0;

    /// What `value` answers for keys that the service does not hold.
    virtual void setDefaults(RemoteValues defaults) = 0;
    /// Asks for fresh values, which are not in force until `activate`.
    virtual void fetch(std::function<void(bool succeeded)> done) = 0;
    /// When the last fetch succeeded, in milliseconds since 1970.
    virtual std::int64_t lastFetchMs() const = 0;
    /// Puts the fetched values in force. False when there were none waiting.
    virtual bool activate() = 0;

    /// Whether the values in force have this key. A default does not count.
    virtual bool holds(std::string_view key) const = 0;
    virtual std::optional<std::string> value(std::string_view key) const = 0;
};

} // namespace brinkfall
