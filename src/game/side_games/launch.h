#pragma once

#include "engine/core/action.h"
#include "game/audio/sounds.h"
#include "game/kit/widgets_fwd.h"

// How a side game takes the screen from the machine, and gives it back. A launcher reads:
//
//     if (sideGameIsRefused(camera))
//         return;
//     if (presentationHoldsScreen())
//         return retryLaunch([this] { ActivateMiniGame(); });
//     launchSideGame({...});
namespace brinkfall {

class Camera;
struct Owed;
enum class SideGame;

inline constexpr float sideGameIntroSeconds = 1.9f;
/// From the start of `animCerrarCortina` until it covers the screen.
inline constexpr float curtainSeconds = 0.3f;

/// True while another side game runs, this one is on screen already, or play has not started.
bool sideGameIsRefused(const Camera& camera);
/// True while a level-up, a lesson or the daily challenge is on screen.
bool presentationHoldsScreen();
/// Runs the launcher again in a moment.
void retryLaunch(Action launcher);

struct SideGameLaunch {
    Widget& intro; ///< One of the main canvas's announcements.
    float delay = sideGameIntroSeconds;
    Music music;
    Camera& camera;
    bool& openFlag; ///< The game's `Estatica.b_pauseGamePor...`.
    Action start;
};
/// Blocks the rest of the game and plays the intro. After the delay the machine is paused, the game is on screen with
/// its music, and `start` runs.
void launchSideGame(const SideGameLaunch& launch);

/// Switches the machine's camera off and this one on...
void showSideGame(Camera& camera);
/// ...and back.
void showMachine(Camera& sideCamera);

/// The id of a game of this kind that the last run left unfinished, or 0. A game is owed from the commit that pays for
/// it until the one that ends it, with the balls or tries that it has left.
int leftUnfinished(SideGame game);
/// Runs `open` once the machine runs freely, with no side game, presentation or panel on the screen.
void whenMachineIsFree(Action open);

/// Draws the curtain. Behind it the flags are cleared, the machine runs again with its music and its menu, and then
/// `covered` runs. For a second more no other side game opens.
void returnToMachine(Camera& camera, bool& openFlag, Action covered = {});

} // namespace brinkfall
