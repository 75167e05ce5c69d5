/*
 * Holds the messages of the lessons, up to two pages for each phase, and fills in their numbers
 * when a page is asked for. The phase's number picks the row, so a phase added to the enum needs a
 * row here in the same place.
 */
#include "game/tutorial/lesson_texts.h"

#include "game/levels/big_tip.h"
#include "game/state/tuning.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr std::string_view noPage = "NONE";

/// In the order of the phases.
constexpr std::array<std::string_view, 2> textos[] = {
    {"Push Counters into the Win Zone to collect", "Tip <BIGTIP_EVENT_NUMBER> or more at once for a Big Tip bonus!"},
    {"Tip this to play The Big Question!", noPage},
    {"Tap here to drop your Counters!", noPage},
    {noPage, noPage},
    {"Light up all the Pins to drop a Charm!",
     "The lights go out\nafter <_PIN_LIGHTS_GO_OUT_AFTER> seconds\nso you must be quick!"},
    {"You got a charm! Charms match the colour of the board", noPage},
    {"Every Counter tipped counts toward your XP", "Level up for special prizes!"},
    {"Select a Pin to light up", noPage},
    {"You won a charm! Collect the set to win prizes!", noPage},
};

/// What a placeholder stands for.
std::string buscaString(std::string_view placeholder) {
    if (placeholder == "<BIGTIP_EVENT_NUMBER>")
        return std::to_string(_Bigtip._NUMBER_BIG_TIP);
    // What the pins themselves obey, which a remote value may have changed.
    if (placeholder == "<_PIN_LIGHTS_GO_OUT_AFTER>")
        return std::to_string(_Pinlighter._PIN_LIGHTS_GO_OUT_AFTER);
    // An unknown placeholder becomes empty text and so vanishes from the page.
    return {};
}

} // namespace

// A phase with no message, such as QOTD, gives 0.
int pageCount(Tutorial_Manager::Phase phase) {
    return int(std::ranges::count_if(textos[indexOf(phase)], [](std::string_view page) { return page != noPage; }));
}

// Ask only for pages below pageCount: page 1 of a one-page phase returns the marker text, and page
// 2 throws.
std::string pageText(Tutorial_Manager::Phase phase, int page) {
    std::string text(textos[indexOf(phase)].at(size_t(page)));
    if (const size_t start = text.find('<'); start != text.npos) {
        // Counts both brackets: for the Big Tip page they stand at 4 and 24, so the length is 21.
        // Only the first placeholder is replaced.
        const size_t length = text.find('>', start) + 1 - start;
        text.replace(start, length, buscaString(text.substr(start, length)));
    }
    return text;
}

} // namespace brinkfall
