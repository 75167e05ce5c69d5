#pragma once

namespace brinkfall {

class FirebaseTarvo;

/// The way from a new game scene to the first frame of play. Each operation leads on to the next.
struct MachineStartup {
    /// The scene's first step: shows the loader, until the configuration gate calls LoadVariablesAsync.
    void Start();
    /// Applies the configuration and reads the question bank.
    void LoadVariablesAsync();
    /// Starts to fill the pools.
    void LoadPlayerPref();
    /// Each batch of the pools calls this; after the last it loads the save.
    void verificarFin();
    /// Prepares the day, then runs the consent step and the start-of-session flow.
    void preInicioGame();
    /// Raises the marquee, once that flow allows.
    void click_startGame();
    /// Play begins.
    void InitGame();

    FirebaseTarvo* fireTarvo = nullptr;
    bool b_OpenQuestion = true; ///< A question counter may be dropped at this start.
};

} // namespace brinkfall
