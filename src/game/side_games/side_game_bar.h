#pragma once

#include "game/kit/banks.h"
#include "game/kit/parts.h"

namespace brinkfall {

/// The line at the foot of a side game that says what to do next. It starts switched off and springs in.
struct Prompt {
    Widget& root;
    Label& words;
    Label& note; ///< A quieter line under the words.
};
Prompt addPrompt(Widget& parent, std::string words, std::string note = {});

/// A side game's own interface: the banks and, under them, its name on a ribbon. It starts switched off.
struct SideGameBar {
    Widget& root; ///< Fills the screen, for the game to add to. It takes no pointer.
    BankPair banks;
    Captioned title;
};
SideGameBar addSideGameBar(std::string title, Hue hue = Hue::Coral);

/// Where prizes flying to a bank land on the canvas: a touch right of and above its icon's centre.
Vec2 prizeLanding(const BankView& bank);

} // namespace brinkfall
