/*
 * Translates a step of the game's flow into the function that carries it out. Two constant tables
 * pair Paneles values with actions, one for closing and one for opening, so the same value can
 * mean opposite things: shop hides its panel through closeActionOf and shows it through
 * openActionOf. Both lookups share find and return a copy of the entry without running it, which
 * leaves the call to whoever asked.
 */
#include "game/flow/flow_steps.h"

#include "engine/scene/camera.h"
#include "engine/ui/widget.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory_panel.h"
#include "game/cards/cards_panel.h"
#include "game/charms/charm_table.h"
#include "game/claw/claw_game.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/claw_entry.h"
#include "game/menus/main_menu.h"
#include "game/menus/sub_menus.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/shop/shop_panel.h"
#include "game/tutorial/tutorial.h"
#include "game/wheels/wheel_prizes.h"

namespace brinkfall {
namespace {

using enum Paneles;

// The tables give these times as the third value of an entry; entries without one keep
// StepAction's default. The pro spinner has 0.8 in both directions, the daily spinner only when it
// opens.
constexpr float curtainTime = 0.8f;
constexpr float clawCloseTime = 0.35f;

// Shared by the ordinary opener and the one for the start flow, so both routes report the same
// screen name.
constexpr std::string_view dailySpinnerScreen = "DailySpinner";
constexpr std::string_view proSpinnerScreen = "ProSpinner";

// Stops the game and the pool animation together; resumeMachine must undo both, or the animation
// would stay off after the game goes on.
void pauseMachine() {
    machine().PauseGame();
    canvas().DetenerPoolAnimation();
}

void resumeMachine() {
    machine().ResumeGame();
    canvas().HabilitarPoolAnimation();
}

// The callback comes last, so code that it runs finds the level-up pause flag already cleared and
// may set it again without being overwritten.
void closeLevelUp() {
    canvas().CerrarLevelUp();
    Estatica.b_pauseDeLevelUp = false;
    runOnce(canvas().callbackLevelUpPanel);
}

// Clears the menu's aids and both tutorial objects in one step, without asking which were on.
// Estatica._tutorial must point to a tutorial by then.
void endMenuHighlight() {
    _CanvasMainmenu.TapadoresMainMenu(false);
    _CanvasMainmenu.FlechasMainMenu(false);
    Estatica._tutorial->tapadorALL->active = false;
    Estatica._tutorial->objetoTutorial3D->active = false;
}

void closePiggyBanks() {
    _CanvasPiggybank.EnablePanel(false);
}

void openBoosterBank() {
    _Firebaseevento.Evento(events::screenView, "Boost");
    _CanvasBoosterInventory.OpenBoosterInventory();
}

// The booster is a template argument, so each instantiation is a function without parameters that
// a table entry can name. Unlike openBoosterBank, it reports no screen view.
template <BoosterKind booster>
void presentBooster() {
    _CanvasBoosterInventory.OpenBoosterInventory(booster);
}

void openDailySpinner() {
    _Firebaseevento.Evento(events::screenView, dailySpinnerScreen);
    _Firebaseevento.Evento(events::selectDailySpinner);
    _Dailyspinner.AparecerDailySpinnerBoton();
}

// Reports the screen view but not selectDailySpinner, so a wheel shown by the start flow is not
// recorded as a selection.
void openDailySpinnerAtStart() {
    _Firebaseevento.Evento(events::screenView, dailySpinnerScreen);
    _Dailyspinner.AparecerDailySpinnerFlujoInicio();
}

void openProSpinner() {
    _Firebaseevento.Evento(events::screenView, proSpinnerScreen);
    _Prospinner.OpenProSpinner();
}

void openProSpinnerAtStart() {
    _Firebaseevento.Evento(events::screenView, proSpinnerScreen);
    _Prospinner.AparecerProSpinnerFlujoInicial();
}

// Steps found only among openActions, such as dailySpinnerFlujoInicial, have no entry here; the
// daily wheel closes through dailySpinner. pauseGame and resumeGame do the same in both tables, so
// they work on either side.
constexpr StepAction closeActions[] = {
    {pauseGame, pauseMachine},
    {resumeGame, resumeMachine},
    {boosterInventario, [] { _CanvasBoosterInventory.EnablePanel(false); }},
    {levelUp, closeLevelUp},
    {apagaTutorialMainmenu, endMenuHighlight},
    {shop, [] { _CanvasShop.EnablePanel(false); }},
    {subCollectionMenu, [] { _CanvasSubmenu.EnableSubpanelCollectionMenu(false); }},
    {subgameMenu, [] { _CanvasSubmenu.EnableSubpanelGameMenu(false); }},
    {subChallengeMenu, [] { _CanvasSubmenu.EnableSubpanelChallengeMenu(false); }},
    {cardsPanel, [] { _CanvasCards.CloseCardsPanel(); }},
    {piggyBank, closePiggyBanks},
    {garra, [] { machine().garraSystem->CerrarGarraGame(); }, clawCloseTime},
    {proSpinner, [] { _Prospinner.CloseProSpinner(); }, curtainTime},
    {dailySpinner, [] { _Dailyspinner.Cerrar(); }},
};

// The lambdas capture nothing and look up their objects when called, so the table can be constexpr
// although panels and machine are run-time objects. Each step appears once; of two entries for one
// step, find would return the first.
constexpr StepAction openActions[] = {
    {mainMenu, [] { _CanvasMainmenu.EnableMainMenu(true); }},
    {pauseGame, pauseMachine},
    {resumeGame, resumeMachine},
    {boosterInventario, openBoosterBank},
    {resaltaBotonBoosterInventory, [] { _CanvasMainmenu.ResaltaBotonBoosterInventory(); }},
    {resaltaBotonCollectionMenu, [] { _CanvasMainmenu.ResaltaBotonMenuCollection(); }},
    {resaltaBotonChallengeMenu, [] { _CanvasMainmenu.ResaltaBotonChallengeMenu(); }},
    {resaltaBotonTrofeosMenu, [] { _CanvasMainmenu.ResaltaBotonTrofeosMenu(); }},
    {resaltaBotonPiggyBank, [] { _CanvasMainmenu.ResaltaBotonPiggyBank(); }},
    {resaltaBotonGarra, [] { _CanvasMainmenu.ResaltaBotonGarra(); }},
    {openFirstBoosterInventory, presentBooster<BoosterKind::SurgeCounter>},
    {openSecondBoosterInventory, presentBooster<BoosterKind::Walls>},
    {openTercerBoosterInventory, presentBooster<BoosterKind::Cascade>},
    {openCuartoBoosterInventory, presentBooster<BoosterKind::RareCharm>},
    {openQuintoBoosterInventory, presentBooster<BoosterKind::Bouncer>},
    {openSextoBoosterInventory, presentBooster<BoosterKind::Bulldozer>},
    {openSeptimoBoosterInventory, presentBooster<BoosterKind::BulldozerWalls>},
    {shop, [] { _CanvasShop.EnablePanel(true); }},
    {scrollshopinicio, [] { _CanvasShop.Scroll(ShopSection::Top); }},
    {scrollshopboosters, [] { _CanvasShop.Scroll(ShopSection::Boosters); }},
    {scrollshopCurrency, [] { _CanvasShop.Scroll(ShopSection::Tips); }},
    {scrollshopCounters, [] { _CanvasShop.Scroll(ShopSection::Counters); }},
    {subCollectionMenu, [] { _CanvasSubmenu.EnableSubpanelCollectionMenu(true); }},
    {subgameMenu, [] { _CanvasSubmenu.EnableSubpanelGameMenu(true); }},
    {subChallengeMenu, [] { _CanvasSubmenu.EnableSubpanelChallengeMenu(true); }},
    {resaltaTutorialSubpanelCharm, [] { _CanvasSubmenu.ResaltaCharmButton(); }},
    {resaltaTutorialSubpanelPiggybank, [] { _CanvasSubmenu.ResaltaPiggybankButton(); }},
    {resaltaTutorialSubpanelGarra, [] { _CanvasSubmenu.ResaltaGarraButton(); }},
    {charmStore, [] { canvas().OpenCharmStore(); }},
    {cardsPanel, [] { _CanvasCards.OpenCardsPanel(); }},
    {tutorialCharmStore1, [] { canvas().OpenCharmPanelEspecial({firstCharmFamily}, CharmPresentation::Unlock); }},
    {tutorialChallenge, [] { canvas().OpenChallengePanelEspecial(); }},
    {tutorialTrofeos, [] { canvas().OpenAchivementsEspecial(TrophyPresentation::Introduction, Tipos_trofeos::nulo); }},
    {resaltaTutorialSubpanelChallenge, [] { _CanvasSubmenu.ResaltaChallengeButton(); }},
    {resaltaTutorialSubpanelTrofeos, [] { _CanvasSubmenu.ResaltaTrofeosButton(); }},
    {challengePanel, [] { canvas().OpenChallengePanel(); }},
    {trofeosPanel, [] { canvas().OpenAchivements(); }},
    {piggyBank, [] { _CanvasPiggybank.OpenPanel(); }},
    {piggyBankTutorial, [] { _CanvasPiggybank.OpenPanelTutorial(); }},
    {garra, [] { _CanvasGarra.EnableGarraGame(); }},
    {garraEspecial, [] { _CanvasGarra.EnableGarraGameTutorial(); }},
    {musicaMainmenu, [] { _Sound.PlayMusic(Music::Machine); }},
    {mainCamera, [] { machine().mainCamera->active = true; }},
    {proSpinner, openProSpinner, curtainTime},
    {tutorialMartilloPrimeraVez, [] { _CanvasMainmenu.OpenMensajeMartilloPrimeraVez(); }},
    {dailySpinnerFlujoInicial, openDailySpinnerAtStart},
    {proSpinnerFlujoInicial, openProSpinnerAtStart},
    {dailySpinner, openDailySpinner, curtainTime},
    {flowInicial, [] { machine().FlujoInicioJuego(); }},
    {proSpinnerDesdeDailySpinner, [] { _Dailyspinner.PaneoAProSpinner(); }},
};

// A step without an entry is no error: it comes back as a StepAction that holds the step and
// leaves the other members at their defaults. For example, garra in closeActions gives its entry
// with 0.35, while mainMenu, absent there, gives StepAction{mainMenu}.
StepAction find(std::span<const StepAction> actions, Paneles step) {
    const auto found = std::ranges::find(actions, step, &StepAction::step);
    return found == actions.end() ? StepAction{step} : *found;
}

} // namespace

StepAction closeActionOf(Paneles step) {
    return find(closeActions, step);
}

StepAction openActionOf(Paneles step) {
    return find(openActions, step);
}

} // namespace brinkfall
