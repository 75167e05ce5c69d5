#pragma once

#include "engine/scene/camera.h"
#include "game/claw/claw_cabinet.h"
#include "game/claw/claw_crane.h"
#include "game/claw/claw_heap.h"
#include "game/kit/prize_message.h"
#include "game/side_games/side_game_bar.h"

namespace brinkfall {

/// The claw's scene, and what lies over it while it is played.
struct ClawView : Pinned {
    ClawView();

    /// Switches a cover on, with its clear spot over a point of the scene.
    void spotlight(Widget& cover, Vec3 point) const;

    Scene& scene;
    Camera& camera;
    Lamps lamps;
    ClawCabinet cabinet;
    ClawCrane garraGO;
    ClawHeap heap;

    Widget& padre; ///< The banks and all of the interface below; on while the game is open.
    Prompt prompt;
    PrizeMessage mensajeCounterPrendido; ///< For a lit piece...
    PrizeMessage mensajeCounterApagado;  ///< ...and for a dark one.

    // The lesson's covers. Each dims all but one thing: the claw's button, the shuffle's, a charm, the tries.
    Widget& tapadorTutorialBotonGrande;
    Widget& tapadorTutorialBotonChico;
    Widget& tapadorTutorialCharm;
    Widget& tapadorTutorialTextoIzquierda;
};

} // namespace brinkfall
