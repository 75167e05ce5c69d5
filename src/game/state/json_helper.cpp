/*
 * Turns JSON text into flat items and writes single values back as JSON. An item is a scalar or a
 * record of named scalars, which the header's templates convert to typed elements. The write
 * functions append to the caller's string, so a whole list grows in one buffer.
 */
#include "game/state/json_helper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace brinkfall {

namespace json_items {
namespace {

Scalar toScalar(const nlohmann::json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string())
        return value.get<std::string>();
    // An unsigned number is checked as such, because one above the int64 range would wrap if read
    // as signed. Fractions, null, nested values and integers outside int give an empty Scalar,
    // which read refuses.
    const bool fitsInt = value.is_number_unsigned()
                             ? std::in_range<int>(value.get<std::uint64_t>())
                             : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    return fitsInt ? Scalar(value.get<int>()) : Scalar();
}

Item toItem(const nlohmann::json& element) {
    Item item{element.is_object(), toScalar(element), {}};
    if (item.isRecord)
        for (const auto& [name, value] : element.items())
            item.members.emplace_back(name, toScalar(value));
    return item;
}

} // namespace

const Scalar* Item::find(std::string_view name) const {
    for (const auto& [memberName, member] : members)
        if (memberName == name)
            return &member;
    return nullptr;
}

std::optional<std::vector<Item>> parse(std::string_view text) {
    // With exceptions off, broken text yields a discarded value in which find meets no "Items", so
    // it is refused like any other wrong shape.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const auto list = document.find("Items");
    if (list == document.end() || !list->is_array())
        return std::nullopt;
    std::vector<Item> items;
    for (const auto& element : *list)
        items.push_back(toItem(element));
    return items;
}

std::string indented(std::string_view compact) {
    constexpr int spaces = 4;
    // A plain json object would sort the members by name.
    return nlohmann::ordered_json::parse(compact).dump(spaces);
}

void write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void write(std::string& out, int value) {
    const fmt::format_int digits(value);
    out.append(digits.data(), digits.size());
}

void write(std::string& out, std::string_view value) {
    out += '"';
    // Without the cast below, UTF-8 bytes above 127 would count as control characters where char
    // is signed.
    for (const char letter : value) {
        if (letter == '"' || letter == '\\')
            out += {'\\', letter};
        else if (static_cast<unsigned char>(letter) < ' ')
            out += fmt::format("\\u{:04x}", int(letter));
        else
            out += letter;
    }
    out += '"';
}

} // namespace json_items

} // namespace brinkfall
