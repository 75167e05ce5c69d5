#pragma once

#include "engine/render/scene_drawing.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>

namespace brinkfall {

/// Knows which opaque batches of a scene hold still, and when the layer that keeps them drawn must be drawn again.
/// A batch counts as still once it has looked the same for a while. One that changes is drawn in each frame again, and
/// waits twice as long before it counts as still the next time, so that a lamp that blinks does not redraw the layer
/// at each blink. The backdrop and the surroundings (the camera, the light, the size) are judged alike: while the
/// camera moves, there is no layer at all.
class StillBatches {
public:
    using Batch = SceneDrawing::Batch;

    struct Split {
        std::vector<const Batch*> still;  ///< For the layer.
        std::vector<const Batch*> moving; ///< Over it, in each frame. Both run from near to far.
        bool backdropStill = false;       ///< Whether the backdrop goes into the layer too.
        bool layered = false;             ///< Whether there is a layer; without one, all is drawn in each frame.
        bool redraw = false;              ///< The layer does not show what is still as it is now.
    };

    /// Frames that a batch must look the same for, at first, to count as still.
    static constexpr int firstPatience = 30;

    /// `surroundings` sums up all else that the layer's picture depends on; `backdrop` sums up the backdrop, and
    /// `shadows` what casts shadows, if they are drawn.
    Split sort(std::span<const Batch> opaque, std::uint64_t surroundings, std::uint64_t backdrop,
               std::uint64_t shadows);
    /// The layer lacked a picture when it was drawn, so it is drawn again in the next frame.
    void spoil() { key_.reset(); }

private:
    static constexpr int longestPatience = 60 * 60;
    static constexpr long framesRemembered = 600;

    struct History {
        SharedMesh mesh; ///< Keeps the address, by which it is known, from being used again.
        std::uint64_t look = 0;
        int sameFor = 0;
        int patience = firstPatience;
        long seen = 0;
    };
    /// Notes how it looks in this frame, and tells whether it counts as still.
    bool holdsStill(History& history, std::uint64_t look) const;

    /// The camera: a frame that it moves in is drawn whole, and the layer comes back as soon as it stops.
    static constexpr int surroundingsPatience = 2;

    using Kind = std::tuple<const Mesh*, const char*, size_t, bool, bool>;
    std::map<Kind, History> histories_;
    History surroundings_{.patience = surroundingsPatience};
    History backdrop_;
    std::optional<std::uint64_t> key_;
    long frame_ = 0;
};

} // namespace brinkfall
