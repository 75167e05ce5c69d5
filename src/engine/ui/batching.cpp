#include "engine/ui/batching.h"

#include <algorithm>

namespace brinkfall {
namespace {

using Batch = Painter::Batch;

bool drawAlike(const Batch& a, const Batch& b) {
    return a.brush == b.brush && a.mask == b.mask && !a.fillsArea && !b.fillsArea;
}

/// A shape that may be drawn once all that lie under it have been.
struct Waiting {
    size_t group = 0; ///< Of the shapes that can share a draw call.
    int under = 0;
    std::vector<size_t> over;
    bool drawn = false;
};

struct Group {
    std::vector<size_t> members;
    int underOtherGroups = 0; ///< How many shapes of other groups its members still wait for.
};

} // namespace

std::vector<Batch> gatherIntoBatches(std::span<const Painter::Shape> shapes) {
    std::vector<Waiting> waiting(shapes.size());
    std::vector<Group> groups;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto alike = std::ranges::find_if(groups, [&](const Group& group) {
            return drawAlike(shapes[group.members.front()].batch, shapes[i].batch);
        });
        waiting[i].group = size_t(alike - groups.begin());
        Group& group = alike == groups.end() ? groups.emplace_back() : *alike;
        group.members.push_back(i);
        for (size_t earlier = 0; earlier < i; ++earlier) {
            if (shapes[earlier].bounds.overlaps(shapes[i].bounds)) {
                waiting[earlier].over.push_back(i);
                ++waiting[i].under;
                group.underOtherGroups += waiting[earlier].group != waiting[i].group;
            }
        }
    }

    std::vector<Batch> batches;
    const auto isReady = [&](size_t i) { return !waiting[i].drawn && waiting[i].under == 0; };
    const auto drawWhatIsReady = [&](Group& group) {
        const Batch& kind = shapes[group.members.front()].batch;
        Batch& batch = batches.emplace_back(Batch{.brush = kind.brush, .mask = kind.mask, .fillsArea = kind.fillsArea});
        for (const size_t i : group.members) {
            if (!isReady(i))
                continue;
            waiting[i].drawn = true;
            const auto& triangles = shapes[i].batch.triangles;
            batch.triangles.insert(batch.triangles.end(), triangles.begin(), triangles.end());
            for (const size_t later : waiting[i].over) {
                --waiting[later].under;
                groups[waiting[later].group].underOtherGroups -= waiting[later].group != waiting[i].group;
            }
        }
    };

    // A group that can be drawn whole goes first. Failing that, the one that is nearest to whole is split.
    for (;;) {
        Group* next = nullptr;
        for (Group& group : groups)
            if ((!next || group.underOtherGroups < next->underOtherGroups) &&
                std::ranges::any_of(group.members, isReady))
                next = &group;
        if (!next)
            return batches;
        drawWhatIsReady(*next);
    }
}

} // namespace brinkfall
