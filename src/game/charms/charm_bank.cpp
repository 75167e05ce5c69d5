/*
 * Turns the families' ranks and colour counts into one line of text and back. Ids and setCompleto
 * are not written, so the reader leaves them as they stand in the families it is given.
 */
#include "game/charms/charm_bank.h"

#include "engine/core/numbers.h"
#include "game/state/parsing.h"

#include <fmt/format.h>

namespace brinkfall {
namespace {

// Text that is no number becomes -1, so it fails the same test as a negative count.
bool readCount(std::string_view text, int& count) {
    count = parseNumber<int>(text).value_or(-1);
    return count >= 0;
}

bool readEntry(std::string_view entry, CharmLevel& family) {
    // Works on a copy, so "2,1-0-x-1" fails at its third count without having changed the family.
    CharmLevel read = family;
    const auto halves = split(entry, ',');
    if (halves.size() != 2 || !readCount(halves[0], read.level))
        return false;
    const auto counts = split(halves[1], '-');
    if (counts.size() != read.color.size())
        return false;
    for (size_t i = 0; i < counts.size(); ++i)
        if (!readCount(counts[i], read.color[i]))
            return false;
    family = read;
    return true;
}

} // namespace

std::string writeCharmBank(std::span<const CharmLevel> families) {
    std::string text;
    for (const CharmLevel& family : families)
        text += fmt::format("{}{},{}", text.empty() ? "" : ";", family.level, fmt::join(family.color, "-"));
    return text;
}

bool readCharmBank(std::string_view text, std::span<CharmLevel> families) {
    const auto entries = split(text, ';');
    // Surplus entries make the result false, but those that fit are still read. Too few entries
    // are accepted.
    bool sound = entries.size() <= families.size();
    // readEntry() stands before the && so that one bad entry does not stop the later ones from
    // being read.
    for (size_t i = 0; i < std::min(entries.size(), families.size()); ++i)
        sound = readEntry(entries[i], families[i]) && sound;
    return sound;
}

} // namespace brinkfall
