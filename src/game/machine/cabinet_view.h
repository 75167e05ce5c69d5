#pragma once

#include "engine/scene/node.h"

#include <array>

namespace brinkfall {

class Camera;
class Sparks;
struct Scene;
enum class CharmColor;

/// The light of one pin.
struct PinLight {
    Node& lamp; ///< Switch it off to hide the light.
    Node& bulb;
    Node& halo;
    Node& circle; ///< The pin lighter's target; starts off.

    /// Dark at phase 0, then brighter with each knock up to 3. A colour may fade in over `glide` seconds.
    void show(int phase, CharmColor color, float glide = 0);
};

/// The panel behind one strip of pins.
struct StripView {
    /// Carries the strip's celebration, "AnimacionLucesA" or "AnimacionLucesB".
    Node& panel;
    Node& nextPanel; ///< Fades in over the panel while the strip glides to another colour.
    std::vector<PinLight> pins;

    void showColor(CharmColor color);
    /// Fades from the colour shown, or the one being faded to, so that a roll of colours flows instead of flashing.
    void glideTo(CharmColor color, float seconds);
};

/// The machine as it is seen. It holds no rules: the table moves these nodes and calls these setters.
struct CabinetView {
    Scene& scene;
    Camera& camera; ///< Starts on.

    // The models of the three movers are built where the layout has them at rest (the plate at the back of its
    // stroke, walls and posts lowered), so a mover's position is how far it has moved from there.
    Node& plate;
    Node& walls;
    Node& bouncerPosts;

    Node& marquee;     ///< Starts lowered, in front of the board.
    Node& frontArrows; ///< Carries "anim glow flechas" and "anim glow flechas - tipea counter o charm".
    std::array<Node*, 2> notchDecorations;
    std::array<StripView, 2> strips;

    void showBulldozer(bool on);
    /// Rattles the picture; `strength` runs from 0 to 1.
    void jolt(float strength);
    /// The burst of a giant counter that lands at this point.
    void burstAt(Vec3 point);

    Node& plateLook;
    Sparks& burst;
};

/// Builds the scene on the stage.
CabinetView buildCabinet();

} // namespace brinkfall
