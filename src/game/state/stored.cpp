/*
 * Checks what the preferences hold before the game uses it. Lists and instants are fetched as text
 * by `storedText` and parsed; a piece that fails is reported through `warnOfBadValue`, and the
 * caller gets nothing or keeps what it had. Marks go the other way too: `isMarked` writes through
 * `setMark` when the stored value differs. Reads and writes go through `prefs()`, so
 * `services.preferences` must be set first.
 */
#include "game/state/stored.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <limits>

namespace brinkfall {

void warnOfBadValue(std::string_view key, std::string_view value) {
    logWarning("The saved \"{}\" holds something that cannot be used: \"{:.80}\"", key, value);
}

namespace {

// A text mark matches only the same text. A number matches in whichever form it was stored: for a
// mark of 1, the integer 1, the real 1.0 and the text "1" all count.
bool holdsMark(const StoredValue& stored, const std::variant<int, std::string_view>& mark) {
    if (const auto* text = std::get_if<std::string_view>(&mark))
        return stored == StoredValue(std::string(*text));
    const int number = std::get<int>(mark);
    if (const auto* integer = std::get_if<std::int64_t>(&stored))
        return *integer == number;
    if (const auto* real = std::get_if<double>(&stored))
        return *real == number;
    // Text that does not parse gives an empty optional, which equals no number, so it counts as a
    // mismatch.
    return parseNumber<int>(std::get<std::string>(stored)) == number;
}

} // namespace

bool isMarked(const StoredMark& mark) {
    const StoredValue* stored = prefs().find(mark.key);
    if (!stored)
        return false;
    if (!holdsMark(*stored, mark.value)) {
        const std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, *stored);
        logWarning("The saved \"{}\" holds \"{:.80}\" in place of its mark; taking it as set", mark.key, text);
        // Mended at once, so that the garbage is told of once and not again at the next start.
        setMark(mark);
    }
    return true;
}

void setMark(const StoredMark& mark) {
    std::visit(
        [&mark](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
                prefs().setInt(mark.key, value);
            else
                prefs().setString(mark.key, value);
        },
        mark.value);
}

int storedCount(std::string_view key, int fallback) {
    return prefs().getInt(key, fallback, 0, std::numeric_limits<int>::max());
}

std::optional<std::string> storedText(std::string_view key) {
    if (!prefs().has(key))
        return std::nullopt;
    return prefs().getString(key);
}

std::optional<std::int64_t> storedInstant(std::string_view key) {
    const auto text = storedText(key);
    if (!text)
        return std::nullopt;
    // Zero passes; "-5" parses but is refused like malformed text.
    if (const auto instant = parseNumber<std::int64_t>(*text); instant && *instant >= 0)
        return instant;
    warnOfBadValue(key, *text);
    return std::nullopt;
}

void loadCommaList(std::string_view key, std::span<int> values, int min) {
    const auto text = storedText(key);
    if (!text)
        return;
    const auto fields = split(*text, ',');
    bool sound = true;
    // With a `min` of 0, "4,x,7" read into three values sets the first and third, keeps the second
    // and warns once. Fields beyond the span are ignored without a warning.
    for (size_t i = 0; i < values.size(); ++i) {
        const auto number = i < fields.size() ? parseNumber<int>(fields[i]) : std::nullopt;
        if (number && *number >= min)
            values[i] = *number;
        else
            sound = false;
    }
    if (!sound)
        warnOfBadValue(key, *text);
}

} // namespace brinkfall
