#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace brinkfall {

/// One currency's icon and amount.
struct BankView {
    Widget& root;
    Image& icon;
    Label& amount;
};

/// The Counters and the Tips side by side. They follow `_Bank` by themselves.
struct BankPair {
    static constexpr Vec2 size{600, 88};

    Widget& root;
    BankView counters;
    BankView tips;
};
/// `endRoom` is kept free of text at the right end of each, for a button.
BankPair addBankPair(Widget& parent, Place place, float endRoom = 24);

} // namespace brinkfall
