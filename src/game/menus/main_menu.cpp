/*
 * Wires the main menu's buttons, shows and hides the menu, and singles out one button for a
 * lesson. Ordinary clicks pass through wireGated, which asks CanClick first, and most of them
 * start a flow. The ResaltaBoton methods for the lessons cover all the controls, uncover one,
 * point an arrow at it and hand its next step to leadOnceTo. The widgets belong to csc, which must
 * be set before these methods are called.
 */
#include "game/menus/main_menu.h"

#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/machine/machine_script.h"
#include "game/state/lesson_cues.h"

namespace brinkfall {
namespace {

void wireGated(const MenuButton& control, Action action) {
    // CanClick is asked at the click, not at the wiring, so the buttons need no rewiring when the
    // game's state changes. A refused click makes no sound either.
    TarvoMono::SetButtonEvent(*control.button, [action = std::move(action)] {
        if (!_CanvasMainmenu.CanClick())
            return;
        _Sound.SonidoClickBoton();
        action();
    });
}

Action starting(PanelFlow flow) {
    // The flow is captured by value, as the action outlives this call.
    return [flow] { _Flow.Flow(flow); };
}

void singleOut(const MenuButton& control) {
    control.tapador->active = false;
    control.flecha->active = true;
}

} // namespace

bool MainMenu::CanClick() const {
    return !Estatica.b_OtherGameSpecialCounterActived && Estatica.b_CanClick && !Estatica.b_pauseDeLevelUp;
}

void MainMenu::SetEventosBotonesMainMenu() {
    // The shake button acts on the machine directly; the other five start a flow.
    wireGated(csc->shakeButton, [] { machine().ActivateShakeBar(); });
    wireGated(csc->shopButton, starting(_Flow.mainmenu_shop));
    wireGated(csc->challengeMenuButton, starting(_Flow.mainmenu_subchallengemenu));
    wireGated(csc->menuCollectionButton, starting(_Flow.mainmenu_subcollectionmenu));
    wireGated(csc->boosterInvertoryButton, starting(_Flow.mainmenu_boosterinventory));
    wireGated(csc->gameCollectionButton, starting(_Flow.mainmenu_subgamemenu));
}

void MainMenu::EnableMainMenu(bool show) {
    csc->mainMenuPanel->active = show;
    csc->mainMenuEstaticoPanel->active = show;
}

// Only plays the clip. Switching the panels on and off is left to EnableMainMenu.
void MainMenu::ShowMainmenuAnimation() {
    csc->mainMenuAnimation->animation.play(menuInClip);
}

void MainMenu::HideMainmenuAnimation() {
    csc->mainMenuAnimation->animation.play(menuOutClip);
}

void MainMenu::TapadoresMainMenu(bool show) {
    for (MenuButton* control : csc->controls())
        control->tapador->active = show;
}

void MainMenu::FlechasMainMenu(bool show) {
    for (MenuButton* control : csc->controls())
        control->flecha->active = show;
}

void MainMenu::PrenderFlecha(MenuArrow arrow) {
    // The value of the arrow is the index, so this order must match that of MenuArrow. The other
    // arrows are left as they are.
    const std::array targets{&csc->boosterInvertoryButton, &csc->menuCollectionButton, &csc->challengeMenuButton,
                             &csc->gameCollectionButton, &csc->level};
    targets[size_t(arrow)]->flecha->active = true;
}

void MainMenu::ResaltaBoton(MenuHighlight kind) {
    // Covers everything first, since singleOut then lifts one cover; the other way round the
    // chosen button would be covered again. Achivements lifts none, so all the controls stay
    // covered.
    TapadoresMainMenu(true);
    Estatica._lessons->objetoTutorial3D->active = true;
    Estatica._lessons->tapadorALL->active = true;
    switch (kind) {
    case MenuHighlight::Booster: return singleOut(csc->boosterInvertoryButton);
    case MenuHighlight::Charm: return singleOut(csc->menuCollectionButton);
    case MenuHighlight::Challenger: return singleOut(csc->challengeMenuButton);
    case MenuHighlight::Garra: return singleOut(csc->gameCollectionButton);
    case MenuHighlight::Achivements: return;
    }
}

void MainMenu::ResaltaBotonBoosterInventory() {
    ResaltaBoton(MenuHighlight::Booster);
    // Like the methods below, passes the lesson's flow first and then the one that
    // SetEventosBotonesMainMenu gives this button. If the button's usual flow changes there, it
    // must change here too.
    csc->boosterInvertoryButton.leadOnceTo(_Flow.tutorialbooster_boosterinventory_openSpecialBooster,
                                           _Flow.mainmenu_boosterinventory);
}

void MainMenu::ResaltaBotonMenuCollection() {
    ResaltaBoton(MenuHighlight::Charm);
    csc->menuCollectionButton.leadOnceTo(_Flow.mainmenu_tutorialcharmsubpanel, _Flow.mainmenu_subcollectionmenu);
}

void MainMenu::ResaltaBotonChallengeMenu() {
    ResaltaBoton(MenuHighlight::Challenger);
    csc->challengeMenuButton.leadOnceTo(_Flow.mainmenu_tutorialchallengemenusubpanel, _Flow.mainmenu_subchallengemenu);
}

void MainMenu::ResaltaBotonTrofeosMenu() {
    // Trophies are reached through the challenge menu, so its button is the one singled out; only
    // the lesson's flow differs from ResaltaBotonChallengeMenu.
    ResaltaBoton(MenuHighlight::Challenger);
    csc->challengeMenuButton.leadOnceTo(_Flow.mainmenu_tutorialtrofeosmenusubpanel, _Flow.mainmenu_subchallengemenu);
}

void MainMenu::ResaltaBotonPiggyBank() {
    // Piggy banks lie in the collection menu, so this shares the button of the charm lesson.
    ResaltaBoton(MenuHighlight::Charm);
    csc->menuCollectionButton.leadOnceTo(_Flow.mainmenu_tutorialpiggybanksubpanel, _Flow.mainmenu_subcollectionmenu);
}

void MainMenu::ResaltaBotonGarra() {
    ResaltaBoton(MenuHighlight::Garra);
    csc->gameCollectionButton.leadOnceTo(_Flow.mainmenu_tutorialgamemenusubpanel, _Flow.mainmenu_subgamemenu);
}

} // namespace brinkfall
