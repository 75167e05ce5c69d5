/*
 * Spells out the ways between screens as constant lists of steps, and declares the object that
 * runs them. A `PanelFlow` holds its steps itself; `PanelFlows::Flow` takes one with an index,
 * does that step and leaves the later ones to jobs. The place of a step decides its meaning: the
 * first place closes, the later ones open or act. So `mainMenu` takes the menu away in
 * `mainmenu_shop` and brings it back in `shop_mainmenu`.
 */
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

namespace brinkfall {

/// A step of a flow. What each does stands in flow/flow_steps.cpp, and `PanelFlows` runs them in flow/.
enum class Paneles {
    // Fills the first place of a flow that closes nothing, since whatever stands there is taken as
    // the thing to close. Its value is 0, so the unused places of a `PanelFlow` read as this step
    // too.
    noCerrarNada,
    mainMenu,
    esperar,
    pauseGame,
    resumeGame,
    boosterInventario,
    levelUp,
    resaltaBotonBoosterInventory,
    resaltaBotonCollectionMenu,
    resaltaBotonChallengeMenu,
    resaltaBotonTrofeosMenu,
    resaltaBotonPiggyBank,
    resaltaBotonGarra,
    apagaTutorialMainmenu,
    openFirstBoosterInventory,
    openSecondBoosterInventory,
    openTercerBoosterInventory,
    openCuartoBoosterInventory,
    openQuintoBoosterInventory,
    openSextoBoosterInventory,
    openSeptimoBoosterInventory,
    shop,
    scrollshopinicio,
    scrollshopboosters,
    scrollshopCurrency,
    scrollshopCounters,
    subCollectionMenu,
    subgameMenu,
    subChallengeMenu,
    resaltaTutorialSubpanelCharm,
    resaltaTutorialSubpanelPiggybank,
    resaltaTutorialSubpanelGarra,
    charmStore,
    cardsPanel,
    tutorialCharmStore1,
    tutorialChallenge,
    tutorialTrofeos,
    resaltaTutorialSubpanelChallenge,
    resaltaTutorialSubpanelTrofeos,
    challengePanel,
    trofeosPanel,
    piggyBank,
    piggyBankTutorial,
    garra,
    garraEspecial,
    musicaMainmenu,
    mainCamera,
    proSpinner,
    // Comes between `shop` and the scroll in the two flows that open the shop without closing
    // anything.
    enableCallbacksShop,
    tutorialMartilloPrimeraVez,
    infoPanel,
    // Opens the daily wheel in the start flow only. The flows that leave the wheel name
    // `dailySpinner`, whichever step opened it.
    dailySpinnerFlujoInicial,
    proSpinnerFlujoInicial,
    dailySpinner,
    flowInicial,
    proSpinnerDesdeDailySpinner,
};

/// A way from one screen to another: first what to close, then what to open or do, in turn.
class PanelFlow {
public:
    // Copies the steps, because the list's own storage ends with the expression that made it.
    // There is room for five; in a constexpr flow a sixth step does not compile, as the copy would
    // run past the array. A longer flow needs a larger `steps_`.
    constexpr PanelFlow(std::initializer_list<Paneles> steps) : size_(int(steps.size())) {
        std::copy(steps.begin(), steps.end(), steps_.begin());
    }

    constexpr int size() const { return size_; }
    // The index must be below `size()`. There is no check: in a flow of three steps, index 3 reads
    // an unused place and gives `noCerrarNada`, and index 5 lies outside the array.
    constexpr Paneles operator[](int index) const { return steps_[index]; }

private:
    std::array<Paneles, 5> steps_{};
    int size_;
};

/// All navigation. A flow is named after what it closes and what it opens.
struct PanelFlows {
    using enum Paneles;

    /// Runs the step at `index` now, and each later one from a job. Nothing but the reset stops a flow.
    void Flow(PanelFlow flow, int index = 0) const;
    /// True when nothing pauses or covers the machine.
    bool EstaLibreDePausas() const;

    // The start of a session, and the wheels.
    static constexpr PanelFlow flowinicial_dailyspinner{mainMenu, pauseGame, dailySpinnerFlujoInicial};
    static constexpr PanelFlow poponoffer_dailyspinner{mainMenu, pauseGame, dailySpinner};
    static constexpr PanelFlow flowinicial_prospinner{mainMenu, pauseGame, proSpinnerFlujoInicial};
    // Ends in `flowInicial` where `dailyspinner_mainmenu` ends in `resumeGame`, so no step here
    // lifts the pause that `flowinicial_dailyspinner` set.
    static constexpr PanelFlow dailyspinner_flowinicial{dailySpinner, mainMenu, flowInicial};
    static constexpr PanelFlow prospinner_flowinicial{proSpinner, mainMenu, flowInicial};
    // `noCerrarNada` must stay in front: without it the pro wheel's step would stand in the
    // closing place.
    static constexpr PanelFlow dailyspinner_prospinner_flowinicial{noCerrarNada, proSpinnerDesdeDailySpinner};
    static constexpr PanelFlow dailyspinner_mainmenu{dailySpinner, musicaMainmenu, mainMenu, resumeGame};
    static constexpr PanelFlow prospinner_mainmenu{proSpinner, musicaMainmenu, mainMenu, resumeGame};
    static constexpr PanelFlow subgamemenu_proSpinner{subgameMenu, proSpinner};

    // What follows a level-up.
    static constexpr PanelFlow levelup_tutorialbooster{levelUp, resaltaBotonBoosterInventory};
    // Boosters 2 to 7 each have their own flow straight from the level-up. The first goes by way
    // of `levelup_tutorialbooster` and is opened by
    // `tutorialbooster_boosterinventory_openSpecialBooster`.
    static constexpr PanelFlow levelup_desbloquearbooster2{levelUp, openSecondBoosterInventory};
    static constexpr PanelFlow levelup_desbloquearbooster3{levelUp, openTercerBoosterInventory};
    static constexpr PanelFlow levelup_desbloquearbooster4{levelUp, openCuartoBoosterInventory};
    static constexpr PanelFlow levelup_desbloquearbooster5{levelUp, openQuintoBoosterInventory};
    static constexpr PanelFlow levelup_desbloquearbooster6{levelUp, openSextoBoosterInventory};
    static constexpr PanelFlow levelup_desbloquearbooster7{levelUp, openSeptimoBoosterInventory};
    static constexpr PanelFlow levelup_mainmenu_tutorialcollectionmenu{levelUp, resaltaBotonCollectionMenu};
    // The one level-up flow that resumes the game. The others end on a highlighted button or an
    // opened inventory and hold no resume step.
    static constexpr PanelFlow levelup_mainmenu{levelUp, mainMenu, resumeGame};
    static constexpr PanelFlow levelup_mainmenu_tutorialdailychallenge{levelUp, resaltaBotonChallengeMenu};
    static constexpr PanelFlow levelup_mainmenu_tutorialtrofeos{levelUp, resaltaBotonTrofeosMenu};
    static constexpr PanelFlow levelup_mainmenu_tutorialpiggybank{levelUp, resaltaBotonPiggyBank};
    static constexpr PanelFlow levelup_mainmenu_tutorialgarra{levelUp, resaltaBotonGarra};

    // Presenting a new feature.
    static constexpr PanelFlow mainmenu_tutorialmartillo{esperar, mainMenu, pauseGame, tutorialMartilloPrimeraVez};
    static constexpr PanelFlow tutorialbooster_boosterinventory_openSpecialBooster{apagaTutorialMainmenu,
                                                                                   openFirstBoosterInventory};
    static constexpr PanelFlow mainmenu_tutorialcharmsubpanel{apagaTutorialMainmenu, subCollectionMenu,
                                                              resaltaTutorialSubpanelCharm};
    static constexpr PanelFlow mainmenu_tutorialpiggybanksubpanel{apagaTutorialMainmenu, subCollectionMenu,
                                                                  resaltaTutorialSubpanelPiggybank};
    // The middle of a tutorial told in several flows, each starting where the one before ended.
    // For the garra: `levelup_mainmenu_tutorialgarra` highlights the button, this one puts that
    // out and highlights the entry in the submenu, and `subgamemenu_garra_tutorial` goes from
    // there to `garraEspecial`.
    static constexpr PanelFlow mainmenu_tutorialgamemenusubpanel{apagaTutorialMainmenu, subgameMenu,
                                                                 resaltaTutorialSubpanelGarra};
    static constexpr PanelFlow mainmenu_tutorialchallengemenusubpanel{apagaTutorialMainmenu, subChallengeMenu,
                                                                      resaltaTutorialSubpanelChallenge};
    static constexpr PanelFlow mainmenu_tutorialtrofeosmenusubpanel{apagaTutorialMainmenu, subChallengeMenu,
                                                                    resaltaTutorialSubpanelTrofeos};
    // The tutorial step comes last because it needs the store that the step before it opens.
    static constexpr PanelFlow subcollectionmenu_charmstore_tutorial1{subCollectionMenu, charmStore,
                                                                      tutorialCharmStore1};
    static constexpr PanelFlow subcollectionmenu_piggybank_tutorial1{subCollectionMenu, piggyBankTutorial};
    static constexpr PanelFlow subgamemenu_garra_tutorial{subgameMenu, garraEspecial};
    static constexpr PanelFlow subchallengemenu_tutorialchallenge{subChallengeMenu, tutorialChallenge};
    static constexpr PanelFlow subchallengemenu_tutorialtrofeos{subChallengeMenu, tutorialTrofeos};

    // The shop.
    static constexpr PanelFlow shop_mainmenu{shop, mainMenu, resumeGame};
    // The scroll steps stand after `shop` in every flow that has one, as they move a shop that is
    // already open.
    static constexpr PanelFlow mainmenu_shop{mainMenu, pauseGame, shop, scrollshopinicio};
    // Coming from another panel, it has no pause step and leaves that panel unclosed.
    // `mainmenu_opencurrency_shop_scrollcurrency` starts from the machine instead, so it closes
    // the main menu and pauses first.
    static constexpr PanelFlow boosterinventory_shop_scrollboosters{noCerrarNada, shop, enableCallbacksShop,
                                                                    scrollshopboosters};
    static constexpr PanelFlow opencurrency_shop_scrollcurrency{noCerrarNada, shop, enableCallbacksShop,
                                                                scrollshopCurrency};
    static constexpr PanelFlow mainmenu_opencurrency_shop_scrollcurrency{mainMenu, pauseGame, shop, scrollshopCurrency};
    static constexpr PanelFlow mainmenu_opencurrency_shop_scrollcounters{mainMenu, pauseGame, shop, scrollshopCounters};

    // Back to the machine.
    static constexpr PanelFlow cards_mainmenu{cardsPanel, mainMenu, resumeGame};
    static constexpr PanelFlow boosterinventory_mainmenu{boosterInventario, mainMenu, resumeGame};
    static constexpr PanelFlow piggybank_mainmenu{piggyBank, mainMenu, resumeGame};
    static constexpr PanelFlow infopanel_mainmenu{infoPanel, mainMenu, resumeGame};
    static constexpr PanelFlow subcollectionmenu_mainmenu{subCollectionMenu, mainMenu, resumeGame};
    static constexpr PanelFlow subchallengemenu_mainmenu{subChallengeMenu, mainMenu, resumeGame};
    static constexpr PanelFlow subgamemenu_mainmenu{subgameMenu, mainMenu, resumeGame};
    // Uses all five places. Music and camera are put back before the menu returns and the game
    // resumes.
    static constexpr PanelFlow garra_mainmenu{garra, musicaMainmenu, mainCamera, mainMenu, resumeGame};

    // Into the menus and their panels.
    static constexpr PanelFlow mainmenu_boosterinventory{mainMenu, pauseGame, boosterInventario};
    static constexpr PanelFlow mainmenu_subcollectionmenu{mainMenu, pauseGame, subCollectionMenu};
    static constexpr PanelFlow mainmenu_subgamemenu{mainMenu, pauseGame, subgameMenu};
    static constexpr PanelFlow mainmenu_subchallengemenu{mainMenu, pauseGame, subChallengeMenu};
    // Flows from a submenu to its panel hold no pause step, because the flow from the main menu
    // has already paused. `mainmenu_subgamemenu` pauses, `subgamemenu_garra` only swaps panels,
    // and `garra_mainmenu` resumes. A new way back to the machine must therefore end in
    // `resumeGame`, or the table stays frozen.
    static constexpr PanelFlow subcollectionmenu_charmstore{subCollectionMenu, charmStore};
    static constexpr PanelFlow subcollectionmenu_cards{subCollectionMenu, cardsPanel};
    static constexpr PanelFlow subcollectionmenu_piggybank{subCollectionMenu, piggyBank};
    static constexpr PanelFlow subgamemenu_garra{subgameMenu, garra};
    static constexpr PanelFlow subchallengemenu_challenge{subChallengeMenu, challengePanel};
    static constexpr PanelFlow subchallengemenu_trofeos{subChallengeMenu, trofeosPanel};

private:
    // `Close` and `Open` read the same `Paneles` values, so a panel that flows both leave and
    // enter, such as `shop`, needs a case in each.
    void Close(PanelFlow flow, int index) const;
    void Open(PanelFlow flow, int index) const;
    // Takes the flow by value, so a step that runs later does not depend on the caller's copy.
    void continueAfter(float delay, PanelFlow flow, int index) const;
};
// One constant object is enough for all callers: it has no data members, and a run's progress
// travels as flow and index.
inline constexpr PanelFlows _Flow;

} // namespace brinkfall
