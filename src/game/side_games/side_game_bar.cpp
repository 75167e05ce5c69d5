/*
 * Builds two pieces of interface that side games share, both switched off. Their animations are
 * tied to being shown, so a game only has to set `root.active` to bring one in.
 */
#include "game/side_games/side_game_bar.h"

#include "game/kit/kit.h"

namespace brinkfall {
namespace {

// Canvas y grows downwards, so -12 is up: an icon centred at (100, 50) gives a landing point of
// (116, 38).
constexpr Vec2 landingOffset{16, -12};

} // namespace

Prompt addPrompt(Widget& parent, std::string words, std::string note) {
    Widget& root = parent.add(Place::bottom(0, -120, 1000, 180));
    root.active = false;
    playOnShow(root, springIn(root));
    Label& loud = root.add<Label>(Place::centre(0, -24, 940, 110), std::move(words), type::display.sized(92));
    playOnShow(loud, pulse(loud, 1.05f));
    return {root, loud, root.add<Label>(Place::centre(0, 62, 940, 50), std::move(note), type::body.sized(40))};
}

SideGameBar addSideGameBar(std::string title, Hue hue) {
    Widget& root = layer(Layer::SideGames).add();
    root.active = false;
    const BankPair banks = addBankPair(root, Place::top(0, 70, BankPair::size.x, BankPair::size.y));
    const Captioned ribbon = addRibbon(root, Place::top(0, 290, 900, 225), std::move(title), hue);
    playOnShow(ribbon.root, springIn(ribbon.root, 0.6f));
    return {root, banks, ribbon};
}

Vec2 prizeLanding(const BankView& bank) {
    return bank.icon.toCanvas() + landingOffset;
}

} // namespace brinkfall
