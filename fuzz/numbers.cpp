// Numbers as the save and the remote values spell them, with a point or a comma, and the separated lists around them.
#include "harness.h"

#include "engine/core/numbers.h"
#include "game/state/parsing.h"

#include <fmt/format.h>

#include <cmath>

namespace brinkfall {
namespace {

template <class Number>
void readsBack(std::string_view text) {
    const auto number = parseNumber<Number>(text);
    std::string withPoints(text);
    std::ranges::replace(withPoints, ',', '.');
    // Both sides are optionals, so refusals are compared too: "1,5" and "1.5" must give the same
    // number, or both nothing.
    fuzz::require(parseNumber<Number>(withPoints) == number, "a comma reads as a point");
    if (!number)
        return;
    fuzz::require(std::isfinite(double(*number)), "a number read is finite");
    // For a float or a double, fmt's "{}" writes the shortest digits that identify the value, so
    // exact equality can be asked for.
    fuzz::require(parseNumber<Number>(fmt::format("{}", *number)) == number, "a number reads back as it is written");
}

void splitsAndJoins(std::string_view text, char separator) {
    const auto pieces = split(text, separator);
    // The separator is a single char with no terminator, hence the view of length one. Empty
    // pieces must survive the split: "a||b" cut at '|' has to give "a", "" and "b", since two
    // pieces would join to "a|b".
    fuzz::require(fmt::format("{}", fmt::join(pieces, std::string_view(&separator, 1))) == text,
                  "the pieces of a list join up to the list");
}

} // namespace
} // namespace brinkfall

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    const std::string_view text = fuzz::asText(data, size);
    readsBack<int>(text);
    readsBack<std::int64_t>(text);
    readsBack<float>(text);
    readsBack<double>(text);
    for (const char separator : {',', '|', ';', '&', '-', '+'})
        splitsAndJoins(text, separator);
    return 0;
}
