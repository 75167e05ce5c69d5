#pragma once

#include "engine/ui/painter.h"

#include <span>

namespace brinkfall {

/// Where a shape of the interface is drawn: kept in a layer that is drawn again only where it changes, or drawn in
/// each frame, over a layer and under the next.
struct LayerPlace {
    int layer = 0;
    bool kept = true;

    bool operator==(const LayerPlace&) const = default;
};

/// Places each shape, given in the order painted, so that any two that overlap keep their order: one that holds
/// `still` in the lowest layer that lies over all that it covers, the rest over the highest layer that they cover.
/// What would need more than `layers` is drawn in each frame over the top one. So rays that turn behind a row of
/// tiles are drawn in each frame between two layers: one for the tiles, one for the words over the rays.
std::vector<LayerPlace> placeInLayers(std::span<const Painter::Mark> marks, const std::vector<bool>& still, int layers);

/// Knows which of the interface's shapes have looked the same, above and below the same others, for a while.
class StillMarks {
public:
    /// Frames that a shape must look the same for, to count as still.
    static constexpr int patience = 20;

    /// Takes the shapes that show now, and tells of each whether it holds still.
    std::vector<bool> update(std::span<const Painter::Mark> marks);

private:
    std::vector<Painter::Mark> last_;
    std::vector<int> sameFor_;
};

} // namespace brinkfall
