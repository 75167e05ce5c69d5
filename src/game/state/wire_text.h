#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brinkfall {

/// How an enum is spelled in the save, in remote values and in analytics: one text for each value, in their order.
template <class Enum>
inline constexpr std::array<std::string_view, 0> wireTexts{};

template <class... Text>
constexpr std::array<std::string_view, sizeof...(Text)> texts(Text... text) {
    return {text...};
}

/// An enum's value as a position in a table.
template <class Enum>
constexpr int indexOf(Enum value) {
    return static_cast<int>(value);
}

template <class Enum>
constexpr std::string_view wireText(Enum value) {
    static_assert(!wireTexts<Enum>.empty());
    return wireTexts<Enum>[indexOf(value)];
}

template <class Enum>
constexpr std::optional<Enum> fromWireText(std::string_view text) {
    for (size_t i = 0; i < wireTexts<Enum>.size(); ++i)
        if (wireTexts<Enum>[i] == text)
            return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace brinkfall
