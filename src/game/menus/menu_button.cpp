/*
 * Makes a tap on a control click and start a panel flow, either the same one each time or a
 * special one first.
 */
#include "game/menus/menu_button.h"

#include "game/audio/sound_player.h"

namespace brinkfall {

void MenuButton::leadTo(PanelFlow flow) const {
    TarvoMono::SetButtonEvent(*button, [flow] {
        _Sound.SonidoClickBoton();
        _Flow.Flow(flow);
    });
}

void MenuButton::leadOnceTo(PanelFlow first, PanelFlow later, Action before) const {
    TarvoMono::SetButtonEvent(*button, [=, this] {
        _Sound.SonidoClickBoton();
        if (before)
            before();
        _Flow.Flow(first);
        // Comes last, as it replaces the handler now running.
        leadTo(later);
    });
}

} // namespace brinkfall
