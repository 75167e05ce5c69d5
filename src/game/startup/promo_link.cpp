/*
 * Splits a link into offers at `+`, each offer into items at `|`, and each item into name and
 * value at its first colon. Values go into a fresh `PromoLink`, so whatever a link leaves out
 * keeps its default.
 */
#include "game/startup/promo_link.h"

#include "engine/core/numbers.h"
#include "game/state/parsing.h"

namespace brinkfall {
namespace {

constexpr std::string_view escapedBar = "%7C";

constexpr std::pair<std::string_view, int PromoLink::*> numberItems[] = {
    {"Counter", &PromoLink::_DLcoins},           {"Tip", &PromoLink::_DLtips},
    {"CharmId", &PromoLink::_DLcharmID},         {"CharmCant", &PromoLink::_DLcharmcant},
    {"PlayerLevel", &PromoLink::_DLplayerLevel},
};

// The search goes on from the bar just written, so neighbours are found too: `%7C%7C` becomes
// `||`.
std::string unescapeBars(std::string text) {
    for (size_t at = 0; (at = text.find(escapedBar, at)) != text.npos;)
        text.replace(at, escapedBar.size(), "|");
    return text;
}

void readItem(std::string_view item, PromoLink& offer) {
    const size_t colon = item.find(':');
    if (colon == item.npos)
        return;
    const std::string_view name = item.substr(0, colon);
    const std::string_view value = item.substr(colon + 1);
    if (name == "OfferId")
        offer._DLofferid = value;
    if (name == "FBID")
        offer._DLfbid = value;
    // A value that is not a number leaves the field as it was: `CharmId:x` keeps -1.
    for (const auto& [numberName, field] : numberItems)
        if (name == numberName)
            offer.*field = parseNumber<int>(value).value_or(offer.*field);
}

} // namespace

std::vector<PromoLink> parsePromoLinks(std::string_view link) {
    std::vector<PromoLink> offers;
    if (link.empty())
        return offers;
    // The first character is dropped whatever it is. `query` has to outlive the loops, because the
    // records and items are views into it.
    const std::string query = unescapeBars(std::string(link.substr(1)));
    for (const std::string_view record : split(query, '+')) {
        PromoLink& offer = offers.emplace_back();
        for (const std::string_view item : split(record, '|'))
            readItem(item, offer);
    }
    return offers;
}

} // namespace brinkfall
