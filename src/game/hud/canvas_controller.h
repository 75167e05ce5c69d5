#pragma once

#include "game/boosters/booster_store.h"
#include "game/challenge/challenge_panel.h"
#include "game/charms/charm_panel.h"
#include "game/claw/claw_panels.h"
#include "game/hud/canvas_hud.h"
#include "game/kit/tarvo_mono.h"
#include "game/levels/level_up_window.h"
#include "game/offers/sale_screens.h"
#include "game/plinko/plinko_panel.h"
#include "game/prompts/share_panel.h"
#include "game/question/question_panel.h"
#include "game/settings/settings_panel.h"
#include "game/shop/currency_store.h"
#include "game/state/estatica.h"
#include "game/trophies/trophy_room.h"
#include "game/wheels/wheel_panels.h"

namespace brinkfall {

/// The main canvas, reached as `canvas()`. Each base is one feature's share of it, and lives in that feature's folder.
struct CanvasController : TarvoMono,
                          CanvasBoosterStore,
                          CanvasChallenge,
                          CanvasCharms,
                          CanvasClaw,
                          CanvasCurrencyStore,
                          CanvasHud,
                          CanvasLevelUp,
                          CanvasOffers,
                          CanvasPlinko,
                          CanvasPrompts,
                          CanvasQuestion,
                          CanvasSettings,
                          CanvasTrophies,
                          CanvasWheels,
                          private Pinned {
    /// Builds every feature's widgets. Within a layer, later ones lie on top.
    void build();
};

} // namespace brinkfall
