#pragma once

namespace brinkfall {

/// The interfaces over the three wheels.
struct CanvasWheels {
    void buildWheelPanels();
};

} // namespace brinkfall
