#pragma once

#include <memory>

namespace brinkfall {

struct PlinkoOverlay;

/// The interface over the plinko board.
struct CanvasPlinko {
    CanvasPlinko();
    ~CanvasPlinko();

    void buildPlinkoPanel();
    void OpenPlinkoInterfaz() const;
    void ClosePlinkoMachine() const;

    std::unique_ptr<PlinkoOverlay> plinkoPanel;
};

} // namespace brinkfall
