#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/hit_box.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/challenge/gift_box_model.h"
#include "game/side_games/side_game_bar.h"

namespace brinkfall {

/// The stage on which the gift box lands, and the interface over it.
struct GiftBoxView : Pinned {
    GiftBoxView();

    /// Wraps and fills the box, out of sight above an empty stage.
    void prepare(const DayPrizes& prizes, int dayIndex);
    void showTapHint();
    void hideTapHint();

    Scene& scene;
    Camera& camera;
    GiftBoxModel cajaRegalo; ///< The gift box.
    HitBox& challengerHit;

    SideGameBar challengerTopUI;
    Widget& lineaSegmentada; ///< The dashed ring around the box.
    Widget& tapToOpen;
    // These two play their entrance when they are switched on.
    Widget& fantasticMSG;
    Button& botonBackUI;
};

} // namespace brinkfall
