/*
 * Unlocks a feature's button after a delay, using a table that pairs each LockedFeature with its
 * submenu row and the action that opens it. The enum's value is the index, so the two orders must
 * change together.
 */
#include "game/tutorial/tutorial.h"

#include "game/analytics/events.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/menus/sub_menus.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

struct Entry {
    std::optional<Feature> row; ///< The boosters have a button in the main menu instead, which shows no lock.
    void (*open)();
};

void openClaw() {
    _Firebaseevento.Evento(events::selectLuckyDip, 0);
    machine().ActivateGarraGame(false);
}

/// In the order of LockedFeature.
constexpr Entry entries[] = {
    {std::nullopt, [] { canvas().OpenBoostStore(); }},
    {Feature::Charms, [] { canvas().OpenCharmStore(); }},
    {Feature::DailyChallenge, [] { canvas().OpenChallengePanel(); }},
    {Feature::Trophies, [] { canvas().OpenAchivements(); }},
    {Feature::Garra, openClaw},
};

} // namespace

void Tutorial_Manager::CambiaBotonLock(LockedFeature feature, float delay, bool addHandler) {
    // The entry is copied into the job, but the menus are looked up only when the delay is over,
    // so they must exist by then.
    jobs().after(delay, [entry = entries[indexOf(feature)], addHandler] {
        const MenuButton* control = &_CanvasMainmenu.csc->boosterInvertoryButton;
        if (entry.row) {
            _CanvasSubmenu.csc->SetEstadoBoton(*entry.row, true);
            control = &_CanvasSubmenu.csc->row(*entry.row);
        }
        // An empty row equals no feature, so the boosters skip this.
        if (entry.row == Feature::DailyChallenge)
            _CanvasChallenge.EnableBarra(true);
        TarvoMono::SetInteractable(*control->button, true);
        if (addHandler)
            TarvoMono::AddButtonEvent(*control->button, entry.open);
    });
}

} // namespace brinkfall
