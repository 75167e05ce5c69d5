#pragma once

namespace brinkfall {

class PlinkoSystem;

/// The machine's share of the plinko board.
struct MachinePlinko {
    /// Announces the board and opens it, as soon as the screen is free.
    void ActivateMiniGame();

    PlinkoSystem* plinkoSystem = nullptr;
};

} // namespace brinkfall
