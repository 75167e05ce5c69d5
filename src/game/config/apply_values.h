#pragma once

#include "platform/remote_config.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

// These go through the registry `_.firebase`. A value that does not read as its key's type is skipped with a warning.

/// An element of the JSON configuration file.
struct JsonDictionary {
    std::string key;
    std::string value;

    static void eachMember(auto& self, auto&& visit) {
        visit("key", self.key);
        visit("value", self.value);
    }
};

/// The banner switch as it stands, then the default of every key in registration order.
std::vector<JsonDictionary> defaultValues();

/// Sets the banner switch, and every key that the service holds.
void applyServiceValues(const RemoteConfig& service);

/// Nothing when the text is no {"Items":[...]} list. An element that is not a key and a text is left out.
std::optional<std::vector<JsonDictionary>> parseConfigFile(std::string_view json);
/// Applies the elements in their order, ignoring unknown keys.
void applyConfigFile(const std::vector<JsonDictionary>& elements);

} // namespace brinkfall
