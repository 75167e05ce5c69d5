/*
 * Sorts a frame's opaque batches into those that a kept layer can hold and those drawn over it.
 * Each batch's fingerprint is compared with its history; the still ones also feed a key, and a key
 * unlike the last layer's asks for a redraw. The frame counter dates the histories, so sorting
 * runs once a frame.
 */
#include "engine/render/still_batches.h"

#include "engine/core/fingerprint.h"

#include <algorithm>

namespace brinkfall {

bool StillBatches::holdsStill(History& history, std::uint64_t look) const {
    const bool seenLast = history.seen == frame_ - 1;
    // Missing a single frame starts the count anew, but leaves the patience as it was.
    if (history.look == look && seenLast) {
        ++history.sameFor;
    } else {
        // Only a look that had counted as still doubles the wait: 30, 60, 120 and so on up to
        // 3600. The surroundings begin at 2, below firstPatience, so their wait stays short.
        if (seenLast && history.sameFor >= history.patience && history.patience >= firstPatience)
            history.patience = std::min(2 * history.patience, longestPatience);
        history.look = look;
        history.sameFor = 0;
    }
    history.seen = frame_;
    return history.sameFor >= history.patience;
}

StillBatches::Split StillBatches::sort(std::span<const Batch> opaque, std::uint64_t surroundings,
                                       std::uint64_t backdrop, std::uint64_t shadows) {
    ++frame_;
    Split split;
    Fingerprint key;
    key.add(surroundings);
    for (const Batch& batch : opaque) {
        Fingerprint look;
        look.add(std::span(batch.instances));
        if (batch.takesShadow)
            look.add(shadows);
        History& history = histories_[{batch.mesh.get(), batch.picture.name.data(), batch.picture.name.size(),
                                       batch.tiles, batch.takesShadow}];
        history.mesh = batch.mesh;
        if (holdsStill(history, look.value())) {
            split.still.push_back(&batch);
            key.add(batch.mesh.get()).add(batch.picture.name.data()).add(batch.picture.name.size());
            key.add(history.look).add(int(batch.tiles) + 2 * int(batch.takesShadow));
        } else {
            split.moving.push_back(&batch);
        }
    }
    std::erase_if(histories_, [&](const auto& entry) { return entry.second.seen < frame_ - framesRemembered; });
    for (auto* batches : {&split.still, &split.moving})
        std::ranges::sort(*batches, std::less{}, &Batch::nearest);

    split.backdropStill = holdsStill(backdrop_, backdrop);
    if (split.backdropStill)
        key.add(backdrop);
    // holdsStill comes first in the condition, since it must note the surroundings in every frame.
    split.layered = holdsStill(surroundings_, surroundings) && (split.backdropStill || !split.still.empty());
    if (!split.layered) {
        split.moving.insert(split.moving.begin(), split.still.begin(), split.still.end());
        split.still.clear();
        split.backdropStill = false;
        std::ranges::sort(split.moving, std::less{}, &Batch::nearest);
        // An empty key equals no value, so the next layered frame redraws.
        key_.reset();
        return split;
    }
    split.redraw = key_ != key.value();
    key_ = key.value();
    return split;
}

} // namespace brinkfall
