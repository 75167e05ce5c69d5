/*
 * Decides which rows of the collection, challenge and games menus are open, and where their
 * buttons lead. A feature opens once the level index reaches its threshold, and a menu's rows are
 * painted again from that rule each time it is shown. A highlight covers the close button and the
 * other rows, paints the chosen row as open whatever the level, and makes its next tap start a
 * tutorial flow. Showing or hiding a menu clears its highlight, so a highlight has to be set after
 * the menu is shown.
 */
#include "game/menus/sub_menus.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/cards/cards.h"
#include "game/challenge/challenge.h"
#include "game/machine/machine_script.h"
#include "game/state/kinds.h"

#include <fmt/core.h>

#include <limits>

namespace brinkfall {
namespace {

constexpr int never = std::numeric_limits<int>::max();

bool isUnlocked(Feature feature) {
    return levelIndex() >= unlockLevelIndex(feature);
}

// Level indexes count from 0 and the text counts from 1: PiggyBank, with index 6, reads "Unlocks
// at Level 7".
std::string lockTextOf(Feature feature) {
    const int level = unlockLevelIndex(feature);
    // Only the events never open, and a player reads that as no event running.
    if (level == never)
        return "No event is on right now";
    // A highlight may lock a feature that the player has.
    return isUnlocked(feature) ? "" : fmt::format("Unlocks at Level {}", level + 1);
}

} // namespace

int unlockLevelIndex(Feature feature) {
    switch (feature) {
    case Feature::Charms: return 2;
    case Feature::CardCollection: return _Cartas._UNLOCK_CARD_SYSTEM;
    case Feature::PiggyBank: return 6;
    case Feature::DailyChallenge: return 4;
    case Feature::Trophies: return trophyUnlockLevel;
    case Feature::ProSpinner: return 0;
    case Feature::Garra: return 8;
    case Feature::Events: break;
    }
    return never;
}

// Exactly one of the two looks is active. The text follows the real level and not `on`, so a row
// locked just for a highlight has no words.
void CanvasSubmenuController::SetEstadoBoton(Feature feature, bool on) {
    row(feature).button->active = on;
    row(feature).apagado->active = !on;
    row(feature).lockText->text = lockTextOf(feature);
}

// The `leadOnceTo` calls further down put these same row flows back after a tutorial, so a flow
// changed here must be changed there too. Events has none, as its row never opens.
void SubMenus::SetEventosSubpanelCollection() {
    csc->subpanelCollectionMenu.cerrar.leadTo(_Flow.subcollectionmenu_mainmenu);
    csc->subpanelChallengeMenu.cerrar.leadTo(_Flow.subchallengemenu_mainmenu);
    csc->subpanelGameMenu.cerrar.leadTo(_Flow.subgamemenu_mainmenu);
    csc->row(Feature::Charms).leadTo(_Flow.subcollectionmenu_charmstore);
    csc->row(Feature::CardCollection).leadTo(_Flow.subcollectionmenu_cards);
    csc->row(Feature::PiggyBank).leadTo(_Flow.subcollectionmenu_piggybank);
    csc->row(Feature::DailyChallenge).leadTo(_Flow.subchallengemenu_challenge);
    csc->row(Feature::Trophies).leadTo(_Flow.subchallengemenu_trofeos);
    csc->row(Feature::Garra).leadTo(_Flow.subgamemenu_garra);
    csc->row(Feature::ProSpinner).leadTo(_Flow.subgamemenu_proSpinner);
}

void SubMenus::EnableSubpanelCollectionMenu(bool show) {
    enable(csc->subpanelCollectionMenu, show);
}

void SubMenus::EnableSubpanelGameMenu(bool show) {
    enable(csc->subpanelGameMenu, show);
    // Repaints from the stored flag, because a highlight forces the icon on.
    if (show)
        _CanvasGarra.csc->EnableIconoGarraListo(_CanvasGarra.b_garraListoParaJugar);
}

void SubMenus::EnableSubpanelChallengeMenu(bool show) {
    enable(csc->subpanelChallengeMenu, show);
    if (show)
        _CanvasChallenge.EnableBarra(isUnlocked(Feature::DailyChallenge));
}

void SubMenus::ResaltaCharmButton() {
    highlight(csc->subpanelCollectionMenu, Feature::Charms);
    csc->row(Feature::Charms)
        .leadOnceTo(_Flow.subcollectionmenu_charmstore_tutorial1, _Flow.subcollectionmenu_charmstore);
}

void SubMenus::ResaltaPiggybankButton() {
    highlight(csc->subpanelCollectionMenu, Feature::PiggyBank);
    csc->row(Feature::PiggyBank)
        .leadOnceTo(_Flow.subcollectionmenu_piggybank_tutorial1, _Flow.subcollectionmenu_piggybank);
}

void SubMenus::ResaltaGarraButton() {
    highlight(csc->subpanelGameMenu, Feature::Garra);
    // Pro Spinner opens at index 0, so `highlight` has just painted it open; it is locked by hand
    // to leave the claw alone.
    csc->SetEstadoBoton(Feature::ProSpinner, false);
    _CanvasGarra.csc->EnableIconoGarraListo(true);
    csc->row(Feature::Garra).leadOnceTo(_Flow.subgamemenu_garra_tutorial, _Flow.subgamemenu_garra);
}

void SubMenus::ResaltaChallengeButton() {
    highlight(csc->subpanelChallengeMenu, Feature::DailyChallenge);
    _CanvasChallenge.EnableBarra(true);
    _CanvasChallenge.SetRellenoBarra(_Challenge.GetAmountProgresoChallenge());
    // The timer call runs on the first tap only, before the tutorial flow starts.
    csc->row(Feature::DailyChallenge)
        .leadOnceTo(_Flow.subchallengemenu_tutorialchallenge, _Flow.subchallengemenu_challenge,
                    [] { machine().StartChallengeTimer(false); });
}

void SubMenus::ResaltaTrofeosButton() {
    highlight(csc->subpanelChallengeMenu, Feature::Trophies);
    csc->row(Feature::Trophies).leadOnceTo(_Flow.subchallengemenu_tutorialtrofeos, _Flow.subchallengemenu_trofeos);
}

void SubMenus::ApagarResaltadores(const SubMenu& menu) {
    menu.cerrar.tapador->active = false;
    for (const Feature feature : menu.features) {
        csc->row(feature).tapador->active = false;
        csc->row(feature).flecha->active = false;
    }
}

void SubMenus::enable(const SubMenu& menu, bool show) {
    ApagarResaltadores(menu);
    if (show)
        for (const Feature feature : menu.features)
            csc->SetEstadoBoton(feature, isUnlocked(feature));
    menu.panel->active = show;
    // Worked out from all three panels rather than from `show`, so closing one while another is
    // open keeps it true.
    csc->b_IsSubPanelOpen = csc->subpanelCollectionMenu.panel->active || csc->subpanelChallengeMenu.panel->active ||
                            csc->subpanelGameMenu.panel->active;
}

void SubMenus::highlight(const SubMenu& menu, Feature chosen) {
    menu.cerrar.tapador->active = true;
    for (const Feature feature : menu.features) {
        csc->row(feature).tapador->active = feature != chosen;
        csc->row(feature).flecha->active = feature == chosen;
        // Other rows keep their true state under the cover: at level index 2, a highlight of
        // PiggyBank leaves Charms open as well.
        csc->SetEstadoBoton(feature, feature == chosen || isUnlocked(feature));
    }
}

} // namespace brinkfall
