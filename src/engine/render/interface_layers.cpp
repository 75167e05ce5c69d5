#include "engine/render/interface_layers.h"

#include "engine/render/changed_areas.h"

#include <algorithm>

namespace brinkfall {

std::vector<LayerPlace> placeInLayers(std::span<const Painter::Mark> marks, const std::vector<bool>& still,
                                      int layers) {
    std::vector<LayerPlace> places(marks.size());
    // Those above the lowest layer, and those drawn in each frame: only they can raise a later one.
    std::vector<size_t> raising;
    for (size_t i = 0; i < marks.size(); ++i) {
        bool kept = still[i];
        int layer = 0;
        for (const size_t under : raising) {
            if (!marks[under].bounds.overlaps(marks[i].bounds))
                continue;
            // A kept shape goes into a layer over one drawn in each frame; one drawn in each frame goes over a layer.
            const LayerPlace& place = places[under];
            layer = std::max(layer, place.layer + int(kept && !place.kept));
        }
        if (kept && layer >= layers) {
            kept = false;
            layer = layers - 1;
        }
        places[i] = {layer, kept};
        if (!kept || layer > 0)
            raising.push_back(i);
    }
    return places;
}

std::vector<bool> StillMarks::update(std::span<const Painter::Mark> marks) {
    const std::vector<int> same = sameMarks(last_, marks);
    std::vector<int> sameFor(marks.size(), 0);
    std::vector<bool> still(marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        sameFor[i] = same[i] < 0 ? 0 : std::min(sameFor_[size_t(same[i])] + 1, patience);
        still[i] = sameFor[i] >= patience;
    }
    last_.assign(marks.begin(), marks.end());
    sameFor_ = std::move(sameFor);
    return still;
}

} // namespace brinkfall
