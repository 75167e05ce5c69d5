/*
 * Builds a dialog's shade, card, ribbon and optional close button, and supplies its entrance and
 * exit clips. The dialog starts switched off, and activating its root plays the entrance.
 */
#include "game/kit/dialog.h"

#include "game/kit/buttons.h"
#include "game/kit/clips.h"
#include "game/kit/parts.h"

namespace brinkfall {

Clip Dialog::entrance() const {
    return springIn(card).track(shade.alpha, {{0, 0}, {0.2f, 1}});
}

Clip Dialog::exit() const {
    return springOut(card).track(shade.alpha, {{0, 1}, {0.25f, 0}});
}

Dialog addDialog(Widget& parent, DialogOptions options) {
    Widget& root = parent.add();
    root.active = false;
    Image& shade = addShade(root);
    Widget& card = root.add(Place::centre(0, 20, options.size.x, options.size.y));
    Widget& content = addPanel(card, Place::fill()).content.add(Place::fill(30, 90, 30, 28));

    // The ribbon overhangs the card by 65 on each side until the cap: a 900 wide card gets 1030, a
    // 1000 wide one 1060.
    const float ribbonWidth = std::min(options.size.x + 130, 1060.f);
    Label& title =
        addRibbon(card, Place::top(0, 20, ribbonWidth, ribbonWidth / 4), std::move(options.title), options.hue).label;
    // Stays null when no name is given, so users of `close` must check it.
    Button* close = nullptr;
    if (!options.closeName.empty())
        close = &addCloseButton(card, Place::topRight(-14, -66, 104, 104), std::move(options.closeName));

    const Dialog dialog{root, shade, card, content, title, close};
    playOnShow(root, dialog.entrance());
    return dialog;
}

} // namespace brinkfall
