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
    /// Lights one lane's strip, or with -1 none.
    void showLane(int lane);
    /// Where a bucket's prize is written.
    static Vec3 labelPoint(int bucket);

    Scene& scene;
    Camera& camera;
    Node* token = nullptr;
    HitBox* plinkoHit = nullptr;
    std::array<Label*, plinko::bucketCount> premios{}; ///< The buckets' prizes.
    Sparks* premioCounter = nullptr;                   ///< Bursts from a bucket of Counters...
    Sparks* premioTip = nullptr;                       ///< ...or of Tips.

private:
    void addCabinet(const Lamps& lamps);
    void addPins(const Lamps& lamps);
    void addBuckets();

    std::vector<Node*> lucesLed_;                      ///< Each pin's light; its halo is its child.
    std::array<Node*, plinko::bucketCount> franjas_{}; ///< The lanes' strips.
};

/// The two in the middle pay Tips, and the outer ones Counters.
constexpr bool bucketPaysTips(int bucket) {
    return bucket == 1 || bucket == 2;
}

} // namespace brinkfall
