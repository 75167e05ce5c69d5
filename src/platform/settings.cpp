/*
 * Turns the JSON text of the settings file into a `Settings`, starting from the defaults.
 * `loadSettings` deals with the file and `parseSettings` with its text, walking the fields and
 * giving each known name to the reader for its kind. A reader writes through its reference only
 * when the value fits; otherwise it logs a warning and leaves the default, so one bad field does
 * not spoil the rest.
 */
#include "platform/settings.h"

#include "engine/core/log.h"
#include "platform/files.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace brinkfall {
namespace {

using nlohmann::json;

void readSwitch(const std::string& name, const json& value, bool& setting) {
    // Only a JSON boolean passes: 1 or "true" in quotes gets the warning.
    if (value.is_boolean())
        setting = value;
    else
        logWarning("The setting \"{}\" must be true or false; using the default", name);
}

void readAddress(const std::string& name, const json& value, std::string& setting) {
    // `get_ptr` gives null for a value that is not a string, where `get` would throw.
    const auto* text = value.get_ptr<const std::string*>();
    if (text && (text->empty() || text->starts_with("https://") || text->starts_with("http://")))
        setting = *text;
    else
        logWarning("The setting \"{}\" must be an http or https address; using the default", name);
}

void readEmail(const std::string& name, const json& value, std::string& setting) {
    const auto* text = value.get_ptr<const std::string*>();
    // An empty text is accepted. A space, `?` or `&` refuses the whole text, even if it has an
    // `@`.
    if (text && (text->empty() || (text->find('@') != text->npos && text->find_first_of(" ?&") == text->npos)))
        setting = *text;
    else
        logWarning("The setting \"{}\" must be a mail address; using the default", name);
}

void readStoreFaults(const std::string& name, const json& value, StoreFaults& setting) {
    std::vector<std::string> names;
    // The elements are checked first because the conversion below throws on one that is not a
    // string. An empty list passes and sets no fault.
    const bool texts = value.is_array() && std::ranges::all_of(value, &json::is_string);
    if (texts)
        names = value.get<std::vector<std::string>>();
    // A value of the wrong shape and an unknown name end in the same warning, and one unknown name
    // discards the whole list.
    if (const auto faults = texts ? namedStoreFaults(names) : std::nullopt)
        setting = *faults;
    else
        logWarning("The setting \"{}\" must be a list of the faults {}; using none", name,
                   fmt::join(storeFaultNames, ", "));
}

} // namespace

std::optional<StoreFaults> namedStoreFaults(std::span<const std::string> names) {
    StoreFaults faults;
    // Must follow the order of `storeFaultNames`, as a name's position picks the field: "late" is
    // at index 2 and sets `faults.late`. The assertion compares only the counts, not the order.
    bool* const fields[] = {&faults.declined, &faults.pending, &faults.late, &faults.lostConfirmation};
    static_assert(std::size(fields) == std::size(storeFaultNames));
    for (const std::string& name : names) {
        const auto* known = std::ranges::find(storeFaultNames, name);
        if (known == std::end(storeFaultNames))
            return std::nullopt;
        *fields[known - std::begin(storeFaultNames)] = true;
    }
    return faults;
}

Settings loadSettings(const std::string& file) {
    if (!fileExists(file))
        return {};
    // If the document cannot be read, the empty text fails to parse, which gives a warning and the
    // defaults.
    return parseSettings(readDocument(file).value_or(""), file);
}

Settings parseSettings(std::string_view text, std::string_view file) {
    Settings settings;
    // With exceptions off, malformed text yields a discarded value. That is not an object either,
    // so the check below covers it together with a list or a bare number.
    const json fields = json::parse(text, nullptr, false);
    if (!fields.is_object()) {
        logWarning("{} is not a JSON object; using the default settings", file);
        return settings;
    }

    // The pointers lead into the local `settings`, so the readers fill it in place.
    const std::map<std::string, std::string*> addresses{
        {"remoteConfigUrl", &settings.remoteConfigUrl},
        {"jsonConfigUrl", &settings.jsonConfigUrl},
        {"connectivityUrl", &settings.connectivityUrl},
        {"communityUrl", &settings.communityUrl},
        {"shareUrl", &settings.shareUrl},
        {"storeUrl", &settings.storeUrl},
        {"otherStoreUrlUk", &settings.otherStoreUrlUk},
        {"otherStoreUrlUs", &settings.otherStoreUrlUs},
    };
    for (const auto& [name, value] : fields.items()) {
        if (const auto address = addresses.find(name); address != addresses.end())
            readAddress(name, value, *address->second);
        else if (name == "feedbackEmail")
            readEmail(name, value, settings.feedbackEmail);
        else if (name == "offline")
            readSwitch(name, value, settings.offline);
        else if (name == "consentRequired")
            readSwitch(name, value, settings.consentRequired);
        else if (name == "skipAds")
            readSwitch(name, value, settings.skipAds);
        else if (name == "storeFaults")
            readStoreFaults(name, value, settings.storeFaults);
        else
            logWarning("There is no setting \"{}\"", name);
    }
    return settings;
}

} // namespace brinkfall
