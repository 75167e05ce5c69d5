#include "game/plinko/plinko_launcher.h"

#include "game/hud/canvas_controller.h"
#include "game/plinko/plinko_game.h"
#include "game/side_games/launch.h"

namespace brinkfall {

void MachinePlinko::ActivateMiniGame() {
    if (sideGameIsRefused(plinkoSystem->camera()) || Estatica.b_OtherGameActionActived)
        return;
    if (presentationHoldsScreen())
        return retryLaunch([this] { ActivateMiniGame(); });

    const auto start = [this] {
        canvas().OpenPlinkoInterfaz();
        plinkoSystem->b_canPlay = false;
        plinkoSystem->StartGame();
    };
    launchSideGame({.intro = *canvas().plinkoTime,
                    .music = Music::Plinko,
                    .camera = plinkoSystem->camera(),
                    .openFlag = Estatica.b_pauseGamePorPachinko,
                    .start = start});
}

} // namespace brinkfall
