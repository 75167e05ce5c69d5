#pragma once

#include <string>
#include <vector>

namespace brinkfall {

/// How far the start has come.
struct StartupGates {
    bool firebaseReady = false;         ///< The configuration is in; analytics are dropped until then.
    bool b_YaCargoPlayerPrefs = false;  ///< The save is loaded; nothing is saved until then.
    bool flujoCompletoDeInicio = false; ///< The start-of-session flow is over.
    bool puedeEmpezar = false;          ///< The machine may be started, once.
    bool b_game_is_ready_and_loaded = false;
    bool juegoEmpezado = false; ///< Play has started.

    bool yaSalioWelcomeOfferHoy = false;   ///< An earlier start showed today's welcome offer.
    bool yaSalioDailySpinnerHoy = false;   ///< An earlier start showed today's daily spinner.
    bool b_existeMonedaDePregunta = false; ///< A question counter lay on the table at the start.
};

/// What holds the screen or the machine.
struct PlayGates {
    bool b_CanClick = true;     ///< The glass and the game screen's buttons take input.
    bool noSonarClick = true;   ///< Silences the click of buttons.
    bool pause_physics = false; ///< Set by PauseGame, cleared by ResumeGame.

    bool b_OtherGameSpecialCounterActived = false; ///< A side game, a wheel or a trophy presentation runs.
    bool b_OtherGameActionActived = false;         ///< Something takes the screen away from the machine.

    // Each is set while its side game or presentation is open.
    bool b_pauseGamePorPachinko = false; ///< Plinko.
    bool b_pauseGamePorSpinner = false;
    bool b_pauseGamePorDailySpinner = false;
    bool b_pauseGamePorProSpinner = false;
    bool b_pauseGamePorGarraGame = false; ///< The claw.
    bool b_pauseGamePorChallenge = false;
    bool b_pauseGamePorLevelUpAchievement = false;
    bool b_SubiendoLevelTrofeo = false; ///< A trophy's level-up is about to be presented.
    bool b_pauseDeLevelUp = false;

    bool b_EVENTOSUBIENDOLEVEL = false; ///< A level-up is under way, from its detection until its window closes.
    bool b_EstaViendoAds = false;       ///< An ad is on screen.
    bool enTutorial = false;            ///< A tutorial message is on screen.
    bool b_FuncionaPines = false;       ///< The pins react to pieces.

    /// The tags of the running pin timers, which pause with the machine.
    std::vector<std::string> superInvokeClaves;
};

struct DevelopmentSwitches {
    bool _DEBUG = false;            ///< Keyboard shortcuts, and no tutorial.
    bool _DEBUG_CHALLENGER = false; ///< The daily challenge runs at any level.
    bool b_DEBUG_LEVEL = false;     ///< The game loads at the level index DEBUG_LEVEL.
    int DEBUG_LEVEL = 1;
    bool debugAIDs = false; ///< Shows the debug panel.
    int camaTest = 0;       ///< 1 to 3 swap in a trial table bed.
    // A scored special counter does not open its side game.
    bool noPlinko = false;
    bool noSpinner = false;
    bool noQOTD = false;
};

} // namespace brinkfall
