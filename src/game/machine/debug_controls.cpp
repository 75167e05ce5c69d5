/*
 * Maps keys to actions for trying out features, and fakes charm counts and levels. The shortcuts
 * are rows of a table that readDebugKeys goes through, while the other methods are called directly
 * and do not check the debug flag.
 */
#include "game/machine/debug_controls.h"

#include "engine/core/log.h"
#include "game/cards/cards.h"
#include "game/charms/charms.h"
#include "game/claw/claw_game.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/big_tip.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

struct Shortcut {
    std::string_view key;
    // Points to the Keys method that tests for a press or a release, so one loop serves both.
    bool (Keys::*happened)(std::string_view) const;
    void (*run)();
};

constexpr auto down = &Keys::wentDown;
constexpr auto up = &Keys::wentUp;

void winCards() {
    // The count is drawn anew for each event.
    for (const CardEvent event : {CardEvent::LEVELUP, CardEvent::PIGGY, CardEvent::TROFEO})
        _Cartas.GanarCartas(event, rng().range(1, 3));
}

void dropCharmSet() {
    for (const CharmColor color : {CharmColor::Blue, CharmColor::Green, CharmColor::Pink, CharmColor::Purple})
        _Drop.SoltarCharmNoGUI(2, color);
}

void presentTwoCharms() {
    canvas().OpenCharmPanelEspecial({2, 3}, CharmPresentation::Unlock);
}

// Several rows may share a key, and they run from top to bottom. Releasing C first wins cards and
// then opens the charm store.
constexpr Shortcut shortcuts[] = {
    {"C", up, winCards},
    {"F6", up, [] { _Bigtip.DropEvent(); }},
    {"Space", up, [] { machine().AparecerCascada(); }},
    {"L", up, [] { machine().CheckLevelUp(1100); }},
    {"C", up, [] { canvas().OpenCharmStore(); }},
    {"W", down, [] { machine().AparecerWall(); }},
    {"B", down, [] { machine().AparecerBouncer(); }},
    {"X", up, presentTwoCharms},
    {"H", up, dropCharmSet},
    {"J", up, [] { _Drop.SoltarCharmNoGUI(3, CharmColor::Purple); }},
    {"K", up, [] { _Drop.SoltarCharmNoGUI(4, CharmColor::Pink); }},
    {"M", up, [] { _Drop.SoltarMartilloRandom(); }},
    {"S", down, [] { machine().ActivateSpinner(); }},
    {"P", down, [] { machine().ActivateMiniGame(); }},
    {"G", down, [] { machine().ActivateGarraGame(false); }},
    {"D", down, [] { machine().AparecerDailySpinner(true); }},
    {"F4", down, [] { machine().garraSystem->SetRandomTable(); }},
    {"T", down, [] { machine().AparecerGiant(); }},
    // Twice, to try a bulldozer on top of another.
    {"A", down, [] { machine().AparecerLongPusher(); }},
    {"A", down, [] { machine().AparecerLongPusher(); }},
};

void setCharmCounts(int count) {
    // Taken by reference, so the real counts are overwritten, in every colour of the family,
    // before its level is checked.
    for (CharmLevel& family : _Charm.actualCharmsLevel) {
        family.color.fill(count);
        machine().CheckCharmLevelUp(family, true);
    }
}

void jumpToLevel(int index) {
    // Must come before the table is read at `index`.
    machine().AddMoreLevels(index);
    machine().actualLevel = Estatica.levelTable[index];
    // The level itself is set directly, and this check then runs with an amount of 1.
    machine().CheckLevelUp(1);
}

} // namespace

void MachineDebugControls::readDebugKeys() {
    if (!Estatica._DEBUG)
        return;
    // The loop does not stop at a match, which the doubled rows rely on. `shortcut.happened` is
    // called on the stage's keys through the member pointer.
    for (const Shortcut& shortcut : shortcuts)
        if ((stage().keys.*shortcut.happened)(shortcut.key))
            shortcut.run();
}

void MachineDebugControls::FalsearNivelCharms() {
    setCharmCounts(19);
}

void MachineDebugControls::FalsearNivelCharms10() {
    setCharmCounts(100);
}

void MachineDebugControls::FalsearNivel40() {
    jumpToLevel(40);
}

void MachineDebugControls::FalsearNivel43() {
    jumpToLevel(43);
}

void MachineDebugControls::SendTestNotification() {
    logDebug("ENVIANDO NOTIFICACION DE PRUEBA");
    machine().ActivateGarraGame(false);
}

} // namespace brinkfall
