#pragma once

#include "game/kit/widgets_fwd.h"
#include "game/wheels/wheel_looks.h"
#include "game/wheels/wheel_motion.h"
#include "game/wheels/wheel_scenery.h"

namespace brinkfall {

class Camera;
class HitBox;

/// One wheel on its stand, with the camera that looks at it.
class WheelModel : Pinned {
public:
    static constexpr float spinUpSeconds = 2;

    WheelModel(Scene& scene, const WheelLook& look, const WheelRows& rows);

    void playIntro();
    /// Speeds up, and then keeps turning.
    void spinUp();
    /// Slows from wherever it is onto the segment, under the clip's name, and then lights that segment.
    void land(int segment, std::string_view clip, float seconds);
    void clearWinner() { winner_->active = false; }
    /// Whether a point of `spinnerHit` lies on the wheel itself.
    bool isOnWheel(Vec3 point) const;

    Camera& camera;
    HitBox* spinnerHit = nullptr;                      ///< Reaches far beyond the rim, since a hearty swipe does.
    Node* botonSpin = nullptr;                         ///< The hub. Its default clip presses it.
    Node* lineaSegmentadaBoton = nullptr;              ///< The stop marker, on exactly while the wheel may be stopped.
    std::array<Label*, wheelSegments> textosSpinner{}; ///< Each shows its amount from the start.
    const int paintedLabels;                           ///< How many of them a visit writes again.
    std::array<Node*, wheelSegments> premioPosicion{}; ///< Where each segment's prize is pictured.

private:
    void addPrizes(const WheelRows& rows);
    void addStopMarker();
    void addWinnerLight();
    void addClips();
    void turn(float seconds);

    Node& root_;
    WheelBody body_;
    Node* winner_ = nullptr;
    Flapper flapper_;
    float angle_ = 0;
    float speed_ = 0; ///< While it spins freely; a landing sets the angle itself.
};

} // namespace brinkfall
