#pragma once

#include "engine/scene/hit_box.h"
#include "game/kit/scenery.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// A round button on the console.
struct ArcadeButton {
    Node& cap;
    HitBox& hitBox;

    /// While it is held it is down and lit.
    void show(Picture face, bool held = false) const;
};

/// The glass case with its marquee and console.
struct ClawCabinet {
    ArcadeButton boton;        ///< Steers the claw.
    ArcadeButton botonShuffle; ///< Kicks the pieces about.
    Node& triesDisplay;
    Label& textoIntentos; ///< The tries left; its default clip marks a change.
    Node& lights;

    /// Flashes the lights and throws sparks from the chute.
    void celebrate() const;
};
ClawCabinet buildClawCabinet(Node& root, const Lamps& lamps);

} // namespace brinkfall
