#pragma once

#include "game/charms/charm_level.h"

namespace brinkfall {

/// The machine's share of the charms: ranks and their announcements.
struct MachineCharms {
    /// Works out the family's rank and applies its power. Unless `onlyCheck`, also announces the charm or the rank-up.
    /// `before` is the family as it was before its rank was corrected.
    void CheckCharmLevelUp(CharmLevel before, bool onlyCheck, std::optional<MysteryCharm> mystery = {});
    /// A family's set was shown: its show is paid, and counted.
    void setShown(int id);
    /// Shows the sets that the last run owed, when the machine is free.
    void resumeSetShows();
};

} // namespace brinkfall
