#pragma once

#include "game/kit/scenery.h"

#include <array>

namespace brinkfall {

/// The gantry, the rope, the claw that swings from it and the light that it aims by.
class ClawCrane : Pinned {
public:
    ClawCrane(Node& root, const Lamps& lamps);

    void open();
    void close();
    /// Shuts the fingers at once.
    void snapShut();
    /// Stops the rope dead for a moment.
    void calm();

    /// Swings the claw after `position`, and poses all that hangs on it.
    void advance(float seconds);
    /// Lays the light on what is at this height under the claw, as seen from `eye`.
    void shineOn(float surfaceY, Vec3 eye);
    void switchLightOff();
    /// The point between the fingers, with the swing.
    Vec3 grip() const { return {hanging_.x, position.y, hanging_.y}; }

    /// Where the grip would be with a still rope. Tweens move it.
    Vec3 position;

private:
    void addGantry(Node& root);
    void addHead(Node& root, const Lamps& lamps);
    void addLight(Node& root);
    void swing(float seconds);
    void poseRope(Vec3 top, Vec3 foot);

    Node* bridge_ = nullptr;
    Node* carriage_ = nullptr;
    std::array<Node*, 8> links_{};
    Node* head_ = nullptr;
    std::array<Node*, 3> fingers_{};
    Node* beam_ = nullptr;
    Node* spot_ = nullptr;

    float spread_ = 0; ///< Of the fingers, in degrees.
    Vec2 hanging_;     ///< The grip's x and z.
    Vec2 swingSpeed_{0};
    float calmLeft_ = 0;
};

} // namespace brinkfall
