/*
 * Builds the pair of balance displays. Each label reads its balance anew in every frame, so code
 * that changes `_Bank` need not tell the display.
 */
#include "game/kit/banks.h"

#include "art/icons.h"
#include "game/kit/clips.h"
#include "game/kit/format.h"
#include "game/kit/skins.h"
#include "game/state/bank.h"

namespace brinkfall {
namespace {

BankView addBank(Widget& pair, float from, Picture picture, const int& balance, float endRoom) {
    constexpr float iconSide = BankPair::size.y;
    Widget& root = pair.add(Place{{from, 0}, {from + 0.5f, 1}, {0, 0}, {-14, 0}});
    root.add<Image>(Place::fill(30, 10, 0, 10), skin::pill(iconSide - 20));
    Image& icon = root.add<Image>(Place::left(iconSide / 2, 0, iconSide, iconSide), picture);
    Label& amount = root.add<Label>(Place::fill(iconSide, 16, endRoom, 16), "", type::number.sized(46));
    amount.animation.add("pop", pop(amount, 1.18f));
    // The balance is held by reference and must outlive the widget.
    root.onFrame = [&amount, &balance](float) {
        std::string text = withThousands(balance);
        // The label starts empty, so the first amount appears without a pop. After that a change
        // from 950 to 1000 pops once, as the texts differ in that one frame.
        if (text != amount.text && !amount.text.empty())
            amount.animation.play();
        amount.text = std::move(text);
    };
    return {root, icon, amount};
}

} // namespace

BankPair addBankPair(Widget& parent, Place place, float endRoom) {
    Widget& root = parent.add(place);
    return {root, addBank(root, 0, art::icons::counter, _Bank.counterBank, endRoom),
            addBank(root, 0.5f, art::icons::tip, _Bank.tipsBank, endRoom)};
}

} // namespace brinkfall
