#pragma once

#include "engine/scene/hit_box.h"
#include "engine/scene/scene.h"
#include "engine/scene/sparks.h"
#include "game/kit/widgets_fwd.h"
#include "game/plinko/plinko_layout.h"

#include <array>

namespace brinkfall {

class Camera;
class Lamps;

/// The plinko board as it is seen.
struct PlinkoView {
    PlinkoView();

    void showLed(int pin, bool lit);
    /// A flash on a pin that the token has just struck.
    void glint(int pin);
    /// Lights one lane's strip, or with -1 none.
    void showLane(int lane);
    /// The token has landed: the bucket flares, its prize swells and bursts out.
    void celebrate(int bucket);
    /// Where a bucket's prize is written.
    static Vec3 labelPoint(int bucket);

    Scene& scene;
    Camera& camera;
    Node* token = nullptr;
    HitBox* plinkoHit = nullptr;
    std::array<Label*, plinko::bucketCount> premios{}; ///< The buckets' prizes.
    /// The middle of the dark window on the stand, under the board, and its width.
    Vec3 display{};
    float displayWidth = 0;
    /// Where tokens come in, at the board's top.
    static constexpr Vec3 mouth{0, plinko::height - 0.3f, 0};

private:
    struct Bucket {
        Node* franja = nullptr; ///< The lane's strip.
        Node* flare = nullptr;  ///< Seen while the bucket celebrates.
        Widget* prize = nullptr;
    };

    void addCabinet(const Lamps& lamps);
    void addStand(float width, float top, Mesh& brass, const Lamps& lamps);
    void addMouth();
    void addPins(const Lamps& lamps);
    void addBuckets(const Lamps& lamps);

    SharedMesh square_;
    std::vector<Node*> lucesLed_; ///< Each pin's light; its halo and its glint are its children.
    std::array<Bucket, plinko::bucketCount> buckets_{};
    Sparks* premioCounter_ = nullptr; ///< Bursts from a bucket of Counters...
    Sparks* premioTip_ = nullptr;     ///< ...or of Tips.
};

/// The two in the middle pay Tips, and the outer ones Counters.
constexpr bool bucketPaysTips(int bucket) {
    return bucket == 1 || bucket == 2;
}

} // namespace brinkfall
