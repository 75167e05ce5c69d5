#pragma once

namespace brinkfall {

class PlinkoSystem;

/// The machine's share of the plinko board.
struct MachinePlinko {
    /// Owes a game in this frame's commit, announces the board and opens it, as soon as the screen is free.
    void ActivateMiniGame();
    /// Owes a game, to be opened later, and returns its record.
    int owePlinko() const;
    /// Opens the game of an owed record, as soon as the screen is free.
    void openPlinko(int owed);
    /// Opens the game that the last run left unfinished, with the balls that it had left.
    void resumePlinko();

    PlinkoSystem* plinkoSystem = nullptr;
};

} // namespace brinkfall
