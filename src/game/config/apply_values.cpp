/*
 * Carries configuration values from text into the registry `_.firebase`, and writes the defaults
 * out as text. The service and the file share the same parsing helpers, and differ in the integer
 * type that these are given. Both batches end by ordering the ranges. The registry must have been
 * started before, since it is used here without a test for null.
 */
#include "game/config/apply_values.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/config/key_registry.h"
#include "game/state/estatica.h"
#include "game/state/json_helper.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

/// The service's integers have 64 bits, of which a key takes the low 32; the file's must fit as they are.
using ServiceInteger = std::int64_t;
using FileInteger = int;

// A failed parse breaks out of the switch to the shared warning; a text cannot fail. For example,
// "4294967297" is 2^32 + 1, so it gives 1 when read as a service integer.
template <class Integer>
std::optional<BoxedValue> parseAs(TipoVariable type, std::string_view key, const std::string& text) {
    switch (type) {
    case TipoVariable::Int:
        if (const auto whole = parseNumber<Integer>(text))
            return static_cast<int>(*whole);
        break;
    case TipoVariable::Float:
        if (const auto real = parseNumber<float>(text))
            return *real;
        break;
    case TipoVariable::String: return text;
    }
    logWarning("Remote \"{}\" is not a {}; skipped", key, type == TipoVariable::Int ? "whole number" : "number");
    return std::nullopt;
}

template <class Integer>
void setKey(std::string_view key, const VariableFirebase& variable, const std::string& text) {
    if (const auto value = parseAs<Integer>(variable.tipo, key, text))
        variable.Set(*value, text);
}

// Only 1 switches the banner on. Another whole number switches it off, and a text that is no
// number leaves it alone.
template <class Integer>
void setBanner(const std::string& text) {
    if (const auto value = parseAs<Integer>(TipoVariable::Int, bannerKey, text))
        Estatica.bannerActivateFromFirebase = *value == BoxedValue(1);
}

} // namespace

std::vector<JsonDictionary> defaultValues() {
    logDebug("-APP- INI seteando variables de firebase defaults values");
    std::vector<JsonDictionary> defaults{{std::string(bannerKey), Estatica.bannerActivateFromFirebase ? "1" : "0"}};
    for (const auto& [key, variable] : _.firebase->variablesFirebase)
        defaults.push_back({std::string(key), toText(variable.Get)});
    return defaults;
}

void applyServiceValues(const RemoteConfig& service) {
    // A service without the banner key switches the banner off, while any other missing key keeps
    // its value.
    setBanner<ServiceInteger>(service.value(bannerKey).value_or("0"));

    logDebug("Variables totales {}", _.firebase->variablesFirebase.size());
    int number = 0;
    for (const auto& [key, variable] : _.firebase->variablesFirebase) {
        ++number;
        if (service.holds(key)) {
            logDebug("Cargando variable num  {} : {}", number, key);
            setKey<ServiceInteger>(key, variable, *service.value(key));
        } else {
            logDebug("ESTA VARIABLE NO ES NUESTRA num  {} : {}", number, key);
        }
    }
    // Must wait for the whole batch, or a new minimum would be held against an old maximum.
    _.firebase->orderRanges();
}

std::optional<std::vector<JsonDictionary>> parseConfigFile(std::string_view json) {
    // Element by element, because `JsonHelper.FromJson` refuses a whole list for one bad element.
    const auto items = json_items::parse(json);
    if (!items)
        return std::nullopt;
    // An empty list gives an empty vector, which still counts as a file that could be read.
    std::vector<JsonDictionary> elements;
    for (const json_items::Item& item : *items) {
        if (JsonDictionary element; json_items::readElement(item, element) && item.find("value"))
            elements.push_back(std::move(element));
        else
            logWarning("Remote \"{}\" has no text for a value; skipped", element.key);
    }
    return elements;
}

void applyConfigFile(const std::vector<JsonDictionary>& elements) {
    // When a key appears twice, the later element wins. The banner is touched only if the file
    // names it.
    for (const auto& [key, text] : elements) {
        if (key == bannerKey)
            setBanner<FileInteger>(text);
        else if (const VariableFirebase* variable = _.firebase->find(key))
            setKey<FileInteger>(key, *variable, text);
    }
    _.firebase->orderRanges();
}

} // namespace brinkfall
