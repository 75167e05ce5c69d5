/*
 * Fetches remote values from a URL or a local file and serves them as text. A fetch ends in
 * accept, which parses the response and sets the values aside, and they take effect only when
 * activate moves them into use. Lookups try the active values first and then the defaults.
 */
#include "platform/desktop/json_remote_config.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

namespace brinkfall {
namespace {

/// Longer than the game waits at its start, because values that come late are still applied.
constexpr float fetchTimeoutSeconds = 30;

// A missing file counts as an empty object, so the fetch succeeds with no values, while an
// unreadable one becomes an error.
HttpResponse readLocalFile(const std::string& file) {
    if (!fileExists(file))
        return {.body = "{}"};
    if (auto text = readDocument(file))
        return {.body = std::move(*text)};
    return {.error = file + " is too large or cannot be read"};
}

} // namespace

std::optional<RemoteValues> parseRemoteValues(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in nullopt, as "[1]" does.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    RemoteValues values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else if (value.is_number())
            values.emplace(key, value.dump());
        else
            logWarning("Remote \"{}\" is neither a number nor a text; skipped", key);
    }
    return values;
}

void JsonRemoteConfig::checkDependencies(std::function<void(const std::optional<std::string>&)> done) {
    platform_.mailbox.post([done = std::move(done)] { done(std::nullopt); });
}

void JsonRemoteConfig::requestInstallation(std::function<void(const Installation&)> done) {
    // No server issues these here, and they are never sent to one.
    const std::string id = platform_.device->uniqueId();
    platform_.mailbox.post([done = std::move(done), id] { done({.token = "LOCAL_" + id, .id = id}); });
}

void JsonRemoteConfig::fetch(std::function<void(bool)> done) {
    auto finish = [this, done = std::move(done)](const HttpResponse& response) { done(accept(response)); };
    // An empty URL selects the file, which is read even when the device is offline. The reading
    // waits for the mailbox, so done is not called from within fetch.
    if (const std::string& url = platform_.settings.remoteConfigUrl; url.empty())
        platform_.mailbox.post([this, finish] { finish(readLocalFile(platform_.paths.data + "/remote_config.json")); });
    else if (platform_.device->isOnline())
        platform_.http->get(url, fetchTimeoutSeconds, finish);
    else
        platform_.mailbox.post([finish] { finish({.error = "The device is offline"}); });
}

bool JsonRemoteConfig::activate() {
    if (!fetched_)
        return false;
    // The new set replaces the old one whole, so a key that it lacks falls back to its default.
    // Emptying fetched_ makes a second activate return false until another fetch succeeds.
    active_ = *std::exchange(fetched_, std::nullopt);
    return true;
}

std::optional<std::string> JsonRemoteConfig::value(std::string_view key) const {
    for (const RemoteValues* values : {&active_, &defaults_}) {
        if (const auto entry = values->find(key); entry != values->end())
            return entry->second;
    }
    return std::nullopt;
}

bool JsonRemoteConfig::accept(const HttpResponse& response) {
    // A failed fetch also clears values that were waiting for activate. Those already active stay,
    // and so does the time of the last success.
    fetched_ = response.ok() ? parseRemoteValues(response.body) : std::nullopt;
    if (fetched_)
        lastFetchMs_ = platform_.clock.nowMs();
    else
        logWarning("No remote configuration: {}", response.ok() ? "it is not a JSON object" : response.error);
    return fetched_.has_value();
}

} // namespace brinkfall
