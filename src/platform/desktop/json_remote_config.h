#pragma once

#include "platform/remote_config.h"

namespace brinkfall {

struct HttpResponse;
struct Platform;

/// The values of a flat JSON object; nothing when the text is not one. A member of another type is left out.
std::optional<RemoteValues> parseRemoteValues(std::string_view text);

/// A flat JSON object of key and value, from `remoteConfigUrl` or else from remote_config.json in the data folder.
/// With neither, a fetch succeeds in the next frame with no values.
class JsonRemoteConfig final : public RemoteConfig {
public:
    explicit JsonRemoteConfig(Platform& platform) : platform_(platform) {}

    void checkDependencies(std::function<void(const std::optional<std::string>&)> done) override;
    void requestInstallation(std::function<void(const Installation&)> done) override;
    void setDefaults(RemoteValues defaults) override { defaults_ = std::move(defaults); }
    void fetch(std::function<void(bool)> done) override;
    std::int64_t lastFetchMs() const override { return lastFetchMs_; }
    bool activate() override;
    bool holds(std::string_view key) const override { return active_.contains(key); }
    std::optional<std::string> value(std::string_view key) const override;

private:
    bool accept(const HttpResponse& response);

    Platform& platform_;
    RemoteValues defaults_;
    std::optional<RemoteValues> fetched_;
    RemoteValues active_;
    std::int64_t lastFetchMs_ = 0;
};

} // namespace brinkfall
