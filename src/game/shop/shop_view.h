#pragma once

#include "game/shop/shop_cells.h"

namespace brinkfall {

/// One of a deal's two boosters. It is hidden when the deal names none.
struct DealBooster {
    Image* picture = nullptr;
    Label* count = nullptr;
};

struct DealRow {
    Button* button = nullptr;
    Label* price = nullptr;
    Picture picture;
    // The no-ads row has none of these.
    Label* counters = nullptr;
    Label* tips = nullptr;
    std::array<DealBooster, 2> boosters;
};

/// The shop's rows: one for each row of `_Store`.
struct ShopView {
    ShopView();

    /// Sets what the celebration shows.
    void showBought(Picture picture, std::string amount);

    Storefront front;
    std::array<DealRow, 4> deals;
    std::array<PackCell, 6> counters;
    std::array<PackCell, 6> tips;
    std::array<PackCell, 4> boostersPacks;
    std::array<PackCell, 21> boosters;
    Button* currencyStoreButton = nullptr;

    Widget* countersSection = nullptr;
    Widget* tipsSection = nullptr;
    Widget* boostersSection = nullptr;

    Widget* animacionComprar = nullptr; ///< Celebrates a purchase.

private:
    Image* boughtPicture_ = nullptr;
    Label* boughtAmount_ = nullptr;
};

} // namespace brinkfall
