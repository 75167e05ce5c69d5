/*
 * Builds a column of purple buttons in the debug layer from a constant table, where pressing one
 * calls its row's function on the machine.
 */
#include "game/machine/debug_panel.h"

#include "game/kit/buttons.h"
#include "game/kit/layers.h"
#include "game/machine/machine_script.h"

namespace brinkfall {
namespace {

struct Control {
    const char* name;
    const char* text;
    // A plain function pointer, so the lambdas in the table cannot capture; each looks the machine
    // up when its button is pressed.
    void (*run)();
};

constexpr Control controls[] = {
    {"debugReset", "Reset", [] { machine().clickResetGame(); }},
    {"debugCharms19", "19 charms", [] { machine().FalsearNivelCharms(); }},
    {"debugCharms100", "100 charms", [] { machine().FalsearNivelCharms10(); }},
    {"debugLevel40", "Level 41", [] { machine().FalsearNivel40(); }},
    {"debugLevel43", "Level 44", [] { machine().FalsearNivel43(); }},
    {"debugClaw", "Claw", [] { machine().SendTestNotification(); }},
};

} // namespace

DebugPanelManager::DebugPanelManager() {
    Widget& panel = layer(Layer::Debug).add();
    // Read only at construction: this class does not follow a later change of the flag.
    panel.active = Estatica.debugAIDs;
    float y = 320;
    for (const Control& control : controls) {
        addTextButton(panel, Place::topRight(-170, y, 300, 96), control.name, control.text, Hue::Purple)
            .button.listeners = {control.run};
        y += Button::leastReach;
    }
}

} // namespace brinkfall
