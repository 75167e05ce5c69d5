#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace brinkfall {

/// A big icon and an amount that burst in on a sunburst. It is seen while `root` plays its default clip.
struct PrizeMessage {
    Widget& root;
    Image& icon;
    Label& heading; ///< Over the icon; empty at first.
    Label& amount;
    Label& caption; ///< Under the amount.
};
/// It stands in the middle of the parent and lasts `seconds`.
PrizeMessage addPrizeMessage(Widget& parent, Picture icon, std::string caption, float seconds = 2);
/// Makes it last `seconds` from its next showing on.
void lastFor(const PrizeMessage& message, float seconds);

} // namespace brinkfall
