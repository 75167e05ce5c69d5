#pragma once

#include "engine/ui/painter.h"

#include <span>

namespace brinkfall {

/// For each of `now`, the one of `last` that is the same shape, still above and below the same others; or else -1.
std::vector<int> sameMarks(std::span<const Painter::Mark> last, std::span<const Painter::Mark> now);

/// Finds where the interface looks other than in the last frame, so that a layer that keeps it drawn is drawn again
/// only there: a counter that changes costs the few pixels around it. A shape that appears, goes, changes or moves
/// above or below another marks where it was and where it is.
class ChangedAreas {
public:
    /// Takes the shapes that show now, and returns the parts of `area` to draw again: a few, which do not overlap, or
    /// else `area` itself.
    std::vector<Rect> update(std::span<const Painter::Mark> marks, Rect area);

private:
    std::vector<Painter::Mark> last_;
};

} // namespace brinkfall
