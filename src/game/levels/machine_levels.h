#pragma once

#include "game/state/records.h"

namespace brinkfall {

/// Experience, and the level-ups that it earns.
struct MachineLevels {
    /// For AddMoreLevels: the level that the player is at.
    static constexpr int currentLevel = -1;

    /// Adds experience and starts a level-up when one is due.
    void CheckLevelUp(int experience);
    /// Presents the rise to this level as soon as nothing else holds the screen.
    void SubirDeNivel(LevelTable row);
    /// Makes the level table reach well beyond a level index.
    void AddMoreLevels(int index);
    void PaintLevelBar();

    LevelTable actualLevel;
    int totalExp = 0; ///< Within the current level.
    int level = 1;    ///< The level index last painted.

private:
    LevelTable nextLevel() const;
};

} // namespace brinkfall
