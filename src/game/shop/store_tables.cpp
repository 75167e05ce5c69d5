/*
 * Gives the shop's booster words their meaning and replaces the prices in the tables with the
 * store's. Prices are matched to rows by index, through the id lists in `products`. They reach the
 * screen the next time `ShopPanel::PaintPanel` reads the tables.
 */
#include "game/shop/store_tables.h"

#include "game/ads/ad_policy.h"
#include "game/shop/products.h"
#include "game/state/estatica.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "platform/preferences.h"
#include "platform/store.h"

namespace brinkfall {
namespace {

template <class Row, size_t count>
void takePrices(std::array<Row, count>& rows, const products::Ids<count>& ids) {
    // A row whose product the catalogue does not know keeps the price it has.
    for (size_t i = 0; i < count; ++i)
        if (const Product* product = Estatica.GetProductByID(ids[i]))
            rows[i].precio = product->localizedPrice;
}

} // namespace

std::vector<BoosterKind> boostersNamed(std::string_view word) {
    using enum BoosterKind;
    constexpr std::pair<std::string_view, BoosterKind> words[] = {
        {"Bulldozer", Bulldozer}, {"Wall", Walls},      {"Surge", SurgeCounter},
        {"Bouncer", Bouncer},     {"Cascade", Cascade}, {"BulldozerWalls", BulldozerWalls},
        {"Charm", RareCharm},
    };
    std::vector<BoosterKind> kinds;
    for (const auto& [name, kind] : words)
        if (word == name || word == everyBoosterWord)
            kinds.push_back(kind);
    return kinds;
}

std::array<std::string_view, 2> Deal::boosterWords() const {
    std::vector<std::string_view> words = split(boosterTypes, ',');
    // Pads with empty words or cuts off extra ones, so that both indexes below exist: "Bulldozer"
    // alone gives "Bulldozer" and an empty word, which names no booster.
    words.resize(2);
    return {words[0], words[1]};
}

void StoreTables::SetPreciosFirebase() {
    takePrices(deals, products::deals);
    takePrices(counters, products::counters);
    takePrices(tips, products::tips);
    takePrices(boostersPacks, products::boosterPacks);
}

void StoreTables::NoMoreAds() {
    Estatica._adScript->esconderBanner();
    // `paintDeals` hides the no-ads banner by this flag.
    Estatica.removeADS = true;
    Estatica.bannerEnabled = false;
    prefs().setInt(keys::noAds, 1);
}

} // namespace brinkfall
