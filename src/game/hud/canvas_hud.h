#pragma once

#include "game/hud/announcements.h"
#include "game/hud/coin_fly.h"
#include "game/hud/counter_notices.h"
#include "game/hud/hud.h"
#include "game/hud/loader.h"
#include "game/hud/shake_dial.h"
#include "game/hud/toasts.h"

namespace brinkfall {

/// The main canvas's share of the game screen: all that is shown around the machine without being asked for.
struct CanvasHud : Hud, ShakeDial, Toasts, CoinFly, Announcements, CounterNotices {
    Loader loader;

    /// Builds all of it but the shake dial, which the main menu puts on its button.
    void buildGameScreen();
};

} // namespace brinkfall
