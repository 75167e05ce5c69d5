/*
 * Swaps the machine's camera for a side game's and back, with flags in `Estatica` as locks.
 * `launchSideGame` raises `b_OtherGameSpecialCounterActived` before the intro, and
 * `returnToMachine` drops it behind the curtain. `b_OtherGameActionActived` goes up as the curtain
 * starts and stays up for a second after it has closed. `whenMachineIsFree` waits for both flags
 * by asking again through `jobs()`, so nothing here blocks.
 */
#include "game/side_games/launch.h"

#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/state/lesson_cues.h"
#include "game/state/owed.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr float retrySeconds = 0.1f;
constexpr float settleSeconds = 1;

} // namespace

bool sideGameIsRefused(const Camera& camera) {
    return Estatica.b_OtherGameSpecialCounterActived || camera.active || machine().pusher.paused;
}

bool presentationHoldsScreen() {
    return Estatica.b_pauseDeLevelUp || Estatica._lessons->holdsScreen() || Estatica.b_pauseGamePorChallenge ||
           canvas().challengePanel->active || Estatica._lessons->tapadorALL->active;
}

void retryLaunch(Action launcher) {
    jobs().after(retrySeconds, std::move(launcher));
}

// The first match in the order of `lastRun` wins. An id without a record is passed over.
int leftUnfinished(SideGame game) {
    for (const int id : _Owed.lastRun())
        if (const Owed* record = _Owed.find(id);
            record && record->kind == OwedKind::SideGame && record->what == indexOf(game))
            return id;
    return 0;
}

void whenMachineIsFree(Action open) {
    const auto isFree = [] {
        return !Estatica.b_OtherGameSpecialCounterActived && !Estatica.b_OtherGameActionActived &&
               !machine().pusher.paused && !presentationHoldsScreen() && play().panelesCerrados();
    };
    // A free machine must still be free a second later, or the polling starts again. If it becomes
    // free at 0.35 s, the check at about 0.4 s notices, and `open` runs at about 1.4 s.
    if (!isFree())
        return retryLaunch([open = std::move(open)] { whenMachineIsFree(open); });
    // The machine is seen running before the game comes back over it.
    jobs().after(settleSeconds, [isFree, open = std::move(open)] { isFree() ? open() : whenMachineIsFree(open); });
}

void launchSideGame(const SideGameLaunch& launch) {
    // Raised before the delay, so that `sideGameIsRefused` already turns a second launch away
    // during the intro.
    Estatica.b_OtherGameSpecialCounterActived = true;
    canvas().DetenerPoolAnimation();
    launch.intro.animation.play();
    _Sound.PlayOneShot(Sound::SideGameIntro);
    launch.openFlag = true;

    // The copy of `launch` still holds references, so the intro, the camera and the flag must
    // outlive the delay. `start` comes last and finds the machine paused and its own camera on.
    jobs().after(launch.delay, [launch] {
        _Sound.PlayMusic(launch.music);
        play().PauseGame();
        _CanvasMainmenu.EnableMainMenu(false);
        showSideGame(launch.camera);
        launch.start();
    });
}

void showSideGame(Camera& camera) {
    machine().mainCamera->active = false;
    camera.active = true;
}

void showMachine(Camera& sideCamera) {
    sideCamera.active = false;
    machine().mainCamera->active = true;
}

void returnToMachine(Camera& camera, bool& openFlag, Action covered) {
    canvas().animCerrarCortina->animation.play();
    // Goes up before `handBack` drops the other flag, so `whenMachineIsFree` finds no gap between
    // the two.
    Estatica.b_OtherGameActionActived = true;

    const auto handBack = [&camera, &openFlag, covered = std::move(covered)] {
        _Sound.PlayMusic(Music::Machine);
        Estatica.b_OtherGameSpecialCounterActived = false;
        openFlag = false;
        showMachine(camera);
        _CanvasMainmenu.EnableMainMenu(true);
        play().ResumeGame();
        if (covered)
            covered();
    };
    // Both times count from the start of the curtain: `handBack` runs at 0.3 s and the lock opens
    // at 1.3 s.
    jobs().timeline({
        {curtainSeconds, handBack},
        {curtainSeconds + settleSeconds, [] { Estatica.b_OtherGameActionActived = false; }},
    });
}

} // namespace brinkfall
