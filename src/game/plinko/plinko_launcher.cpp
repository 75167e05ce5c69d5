/*
 * Owes plinko games and opens them when the screen is free. Owing comes first and opening second,
 * so a game that has to wait, or that a run leaves unfinished, is still on record.
 */
#include "game/plinko/plinko_launcher.h"

#include "game/hud/canvas_controller.h"
#include "game/plinko/plinko_game.h"
#include "game/side_games/launch.h"
#include "game/state/owed.h"
#include "game/state/tuning.h"

#include <algorithm>

namespace brinkfall {

void MachinePlinko::ActivateMiniGame() {
    openPlinko(owePlinko());
}

int MachinePlinko::owePlinko() const {
    // One more than the balls, for the game's end.
    return _Owed.owe({.kind = OwedKind::SideGame,
                      .what = indexOf(SideGame::Plinko),
                      .amount = std::max(_Pachinko._TOTAL_PACHINKO_TOKENS_DROP, 0) + 1});
}

// A refused launch is handed to retryLaunch with the same record, and the conditions are tested
// afresh on each try.
void MachinePlinko::openPlinko(int owed) {
    // An owed game waits for its turn rather than being lost.
    if (sideGameIsRefused(plinkoSystem->camera()) || Estatica.b_OtherGameActionActived || presentationHoldsScreen())
        return retryLaunch([this, owed] { openPlinko(owed); });

    const auto start = [this, owed] {
        canvas().OpenPlinkoInterfaz();
        // Holds taps off until StartGame's timeline sets it again after the rules.
        plinkoSystem->b_canPlay = false;
        plinkoSystem->StartGame(owed);
    };
    launchSideGame({.intro = *canvas().plinkoTime,
                    .music = Music::Plinko,
                    .camera = plinkoSystem->camera(),
                    .openFlag = Estatica.b_pauseGamePorPachinko,
                    .start = start});
}

void MachinePlinko::resumePlinko() {
    const int owed = leftUnfinished(SideGame::Plinko);
    // Called even when nothing is owed, since a zero makes it remove a leftover board. It must
    // precede openPlinko, whose StartGame takes the board up.
    plinkoSystem->takeStoredBoard(owed);
    if (owed)
        whenMachineIsFree([this, owed] { openPlinko(owed); });
}

} // namespace brinkfall
