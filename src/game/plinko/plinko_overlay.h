#pragma once

#include "game/hud/counter_notices.h"
#include "game/side_games/side_game_bar.h"
#include "game/side_games/video_offer.h"

namespace brinkfall {

class Camera;

inline constexpr std::string_view meterStillClip = "plinko-panel-estatico";
inline constexpr std::string_view meterStartClip = "plinko-panel-comienza";
inline constexpr std::string_view meterFilledClip = "plinko-panel-activadoublereward";
inline constexpr std::string_view meterFullClip = "plinko-panel-doublereward_estatico";

/// The widgets of the plinko board. The fleeting ones are seen while their default clip plays.
struct PlinkoOverlay {
    PlinkoOverlay();

    /// Shows how far the lit pins are toward the double reward.
    void showPins(int lit, int needed) const;
    /// Keeps the prompt and the window's words on the board, which the window's shape moves.
    void followBoard(const Camera& camera, Vec3 mouth, Vec3 display, float displayWidth) const;

    SideGameBar bar;
    Prompt plinko_tapToStart;  ///< Over the board's top, where a tap drops a token.
    Widget& standDisplay;      ///< On the stand's window: the next two.
    ProgressBar mensajePlinko; ///< The meter of lit pins, which carries the four clips above.
    VideoOffer panelAceptarPlinko;
    Label* contadorPlinko = nullptr; ///< The tokens left.

    Widget* mensajeInicial = nullptr; ///< The rules, at the start.
    Widget* click_anim = nullptr;     ///< A ring where the player tapped.
    Widget* extraDrop = nullptr;      ///< More tokens were won.
    Widget* dobleReward = nullptr;
    // What the double reward pays: Counters, Tips, or both in that order.
    WonMessage ganaCounter;
    WonMessage ganaTips;
    WonMessage ganaLosDos;
};

} // namespace brinkfall
