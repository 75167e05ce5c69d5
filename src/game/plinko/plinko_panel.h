#pragma once

namespace brinkfall {

/// The interface over the plinko board.
struct CanvasPlinko {
    void buildPlinkoPanel();
};

} // namespace brinkfall
