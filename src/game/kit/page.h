#pragma once

#include "engine/ui/button.h"
#include "game/kit/banks.h"

namespace brinkfall {

/// A screen of its own, with a header that holds the way back, the title and the banks.
/// It starts switched off and slides in whenever `root` is switched on.
struct Page {
    static constexpr float headerHeight = 156;

    Widget& root;
    Image& backdrop; ///< Opaque; switch it off to show a 3D scene instead.
    Widget& content; ///< 1080 wide, from under the header to the foot of the screen.
    Widget& header;
    Button& back;
    Label& title;
    BankPair banks;
};
Page addPage(Widget& parent, std::string title, std::string backName);

} // namespace brinkfall
