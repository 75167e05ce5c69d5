#pragma once

#include "engine/ui/painter.h"

namespace brinkfall {

/// Sorts shapes, given from back to front, into few draw calls. Two that overlap keep their order.
std::vector<Painter::Batch> gatherIntoBatches(std::span<const Painter::Shape> shapes);

} // namespace brinkfall
