/*
 * Compares the shapes of this frame with those of the last and reduces the differences to a few
 * rectangles to draw again. Shapes are first paired by look, then pairs that changed their order
 * are dropped; what remains unpaired on either side adds its bounds. These are merged until few
 * are left and none overlap, or given up for the whole area if they cover too much of it. The
 * shapes last seen are kept between calls, so each update compares with the one before.
 */
#include "engine/render/changed_areas.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace brinkfall {
namespace {

/// Past this many, the areas are one.
constexpr size_t mostAreas = 6;
/// Beyond this share of the whole, it is drawn whole.
constexpr float mostShare = 0.6f;

Rect unite(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float areaOf(const Rect& rect) {
    return rect.size().x * rect.size().y;
}

/// Which of `matched` keep their order: a longest rising run of them, not necessarily adjacent. -1 matches nothing.
std::vector<bool> keptInOrder(const std::vector<int>& matched) {
    // For {2, 0, 1, -1, 3} the run is 0, 1, 3: the shape matched to 2 has changed places with
    // others and counts as changed.
    std::vector<size_t> tails; // of the best run of each length, the index in `matched` of its end
    std::vector<size_t> before(matched.size(), SIZE_MAX);
    for (size_t i = 0; i < matched.size(); ++i) {
        if (matched[i] < 0)
            continue;
        const auto place = std::ranges::lower_bound(tails, matched[i], {}, [&](size_t t) { return matched[t]; });
        if (place != tails.begin())
            before[i] = *(place - 1);
        // A longer run is begun at the end; otherwise this end replaces one that is no smaller,
        // which leaves more room for later numbers to follow.
        if (place == tails.end())
            tails.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> kept(matched.size(), false);
    // Walks back from the end of the longest run; SIZE_MAX marks its start, or that there is no
    // run.
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i])
        kept[i] = true;
    return kept;
}

/// Merges the areas that overlap, or else the two that grow least in uniting while there are too many.
std::vector<Rect> merged(std::vector<Rect> areas) {
    // Starts over after each union, as the larger area may overlap others that the two did not.
    // Each pass removes one area, so it ends.
    for (;;) {
        std::pair<size_t, size_t> pair{0, 0};
        float leastGrowth = std::numeric_limits<float>::max();
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                // An overlap counts as -1 and so goes before any pair that lies apart. Two unit
                // squares with a gap of 1 between them grow by 3 - 1 - 1 = 1.
                const float growth = areas[i].overlaps(areas[j])
                                         ? -1
                                         : areaOf(unite(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
                if (growth < leastGrowth)
                    std::tie(pair, leastGrowth) = std::tuple(std::pair(i, j), growth);
            }
        }
        // With fewer than two areas there is no pair, and the growth is still the largest float,
        // so this returns before the pair is used.
        if (leastGrowth >= 0 && areas.size() <= mostAreas)
            return areas;
        areas[pair.first] = unite(areas[pair.first], areas[pair.second]);
        // The second index is the higher one, so erasing it does not shift the first.
        areas.erase(areas.begin() + std::ptrdiff_t(pair.second));
    }
}

} // namespace

std::vector<int> sameMarks(std::span<const Painter::Mark> last, std::span<const Painter::Mark> now) {
    // Filled from the back, so that the earliest of several alike is taken first. With A, B, A
    // before and A, A now, the matches are 0 and 2, which keeps their order.
    std::unordered_map<std::uint64_t, std::vector<int>> unmatched;
    for (int i = int(last.size()) - 1; i >= 0; --i)
        unmatched[last[size_t(i)].look].push_back(i);
    std::vector<int> matched(now.size(), -1);
    for (size_t i = 0; i < now.size(); ++i) {
        if (auto alike = unmatched.find(now[i].look); alike != unmatched.end() && !alike->second.empty()) {
            matched[i] = alike->second.back();
            alike->second.pop_back();
        }
    }
    const std::vector<bool> kept = keptInOrder(matched);
    for (size_t i = 0; i < now.size(); ++i)
        matched[i] = kept[i] ? matched[i] : -1;
    return matched;
}

std::vector<Rect> ChangedAreas::update(std::span<const Painter::Mark> marks, Rect area) {
    // Replaced at once, whatever is returned below. On the first call there is nothing to match,
    // so every shape is a change.
    const std::vector<Painter::Mark> last = std::exchange(last_, {marks.begin(), marks.end()});
    const std::vector<int> same = sameMarks(last, marks);

    std::vector<bool> lastKept(last.size(), false);
    std::vector<Rect> changes;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (same[i] >= 0)
            lastKept[size_t(same[i])] = true;
        else
            changes.push_back(marks[i].bounds);
    }
    for (size_t i = 0; i < last.size(); ++i)
        if (!lastKept[i])
            changes.push_back(last[i].bounds);
    std::erase_if(changes, [&](const Rect& rect) { return !rect.overlaps(area) || areaOf(rect) <= 0; });

    // Merging tries all pairs again for each union, so more than 24 changes are united in one go.
    if (changes.size() > 4 * mostAreas)
        changes = {std::accumulate(changes.begin(), changes.end(), changes.front(), unite)};
    changes = merged(std::move(changes));
    float total = 0;
    for (const Rect& rect : changes)
        total += areaOf(rect);
    // Changes that add up to 6500 of an area of 10000 exceed the share of 0.6, so the whole area
    // is returned.
    return total > mostShare * areaOf(area) ? std::vector{area} : changes;
}

} // namespace brinkfall
