#pragma once

#include "game/state/wire_text.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace brinkfall {

namespace json_items {

/// Holds nothing for a value that is of none of these types.
using Scalar = std::variant<std::monostate, bool, int, std::string>;

struct Item {
    const Scalar* find(std::string_view name) const;

    bool isRecord = false;
    Scalar value;
    std::vector<std::pair<std::string, Scalar>> members;
};

std::optional<std::vector<Item>> parse(std::string_view text);
/// The same JSON, laid out on indented lines, its members in their order.
std::string indented(std::string_view compact);

void write(std::string& out, bool value);
void write(std::string& out, int value);
void write(std::string& out, std::string_view value);

template <class Enum>
requires std::is_enum_v<Enum>
void write(std::string& out, Enum value) {
    if constexpr (wireTexts<Enum>.empty())
        write(out, indexOf(value));
    else
        write(out, wireText(value));
}

template <class Value>
bool read(const Scalar& scalar, Value& value) {
    if constexpr (!std::is_enum_v<Value>) {
        const Value* held = std::get_if<Value>(&scalar);
        if (held)
            value = *held;
        return held;
    } else if constexpr (wireTexts<Value>.empty()) {
        const int* number = std::get_if<int>(&scalar);
        if (number)
            value = static_cast<Value>(*number);
        return number;
    } else {
        const auto* text = std::get_if<std::string>(&scalar);
        const auto known = text ? fromWireText<Value>(*text) : std::nullopt;
        value = known.value_or(value);
        return known.has_value();
    }
}

template <class Element>
void writeElement(std::string& out, const Element& element) {
    if constexpr (std::is_class_v<Element>) {
        char before = '{';
        Element::eachMember(element, [&](std::string_view name, const auto& value) {
            out.append({before, '"'}).append(name).append("\":");
            write(out, value);
            before = ',';
        });
        out += '}';
    } else {
        write(out, element);
    }
}

template <class Element>
bool readElement(const Item& item, Element& element) {
    if constexpr (std::is_class_v<Element>) {
        bool sound = item.isRecord;
        Element::eachMember(element, [&](std::string_view name, auto& value) {
            if (const Scalar* member = item.find(name))
                sound = read(*member, value) && sound;
        });
        return sound;
    } else {
        return read(item.value, element);
    }
}

} // namespace json_items

/// Lists in their stored form, {"Items":[...]}. An element is an int, an enum or a record that lists its members:
///
///     static void eachMember(auto& self, auto&& visit) { visit("id", self.id); }
///
/// Members are ints, bools, strings and enums. An enum is written as its wire text, or as its number if it has none.
struct JsonLists {
    /// Builds no document on the way: the game is saved after every scored coin.
    template <class List>
    static std::string ToJson(const List& list) {
        std::string out = R"({"Items":[)";
        for (const auto& element : list) {
            if (out.back() != '[')
                out += ',';
            json_items::writeElement(out, element);
        }
        return out += "]}";
    }

    /// For a person to read.
    template <class List>
    static std::string ToJson(const List& list, bool prettyPrint) {
        return prettyPrint ? json_items::indented(ToJson(list)) : ToJson(list);
    }

    /// Nothing if the text is no such list or a value has the wrong type. A missing member keeps its default.
    template <class Element>
    static std::optional<std::vector<Element>> FromJson(std::string_view text) {
        const auto items = json_items::parse(text);
        if (!items)
            return std::nullopt;
        std::vector<Element> list(items->size());
        for (size_t i = 0; i < list.size(); ++i)
            if (!json_items::readElement((*items)[i], list[i]))
                return std::nullopt;
        return list;
    }

    /// Wraps a bare array so that FromJson reads it.
    static std::string fixJson(std::string_view array) { return std::string(R"({"Items":)").append(array) += '}'; }
};
inline constexpr JsonLists JsonHelper;

} // namespace brinkfall
