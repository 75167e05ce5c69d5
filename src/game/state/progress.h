#pragma once

#include "engine/core/picture.h"
#include "game/state/kinds.h"
#include "game/state/records.h"

#include <vector>

namespace brinkfall {

struct AchievementDescription;
struct BoostStore;

struct LifetimeTotals {
    int GetScore() const { return GLOBAL_TOTAL_DROPED; }
    /// The pieces of all kinds that were won.
    int GetTippedTotal() const;

    int GLOBAL_EXP = 0;
    int GLOBAL_TOTAL_DROPED = 0; ///< Counters dropped by taps.
    int GLOBAL_TIPPED_COUNTERS = 0;
    int GLOBAL_TIPPED_SPECIALCOUNTER = 0;
    int GLOBAL_TIPPED_BIGCOUNTER = 0;
    int GLOBAL_TIPPED_CHARM = 0;
    int GLOBAL_TIPPED_MARTILLOS = 0; ///< Hammers.
};

struct LevelProgress {
    LevelProgress();
    /// All the experience that leads from the first level to this level index.
    int GetExpActual(int level) const;

    /// Row i is level index i. It grows as the player nears its end.
    std::vector<LevelTable> levelTable;
};

struct TrophyProgress {
    TrophyProgress();
    // These take a trophy's id, from 1, and give none or 0 for an unknown one.
    AchievementStatus* GetAchievementStatus(int id);
    const AchievementDescription* GetAchievementDescriptionByID(int id) const;
    int GetCompletitionReward(int id);
    int GetTresholdAchievement(int id);

    std::vector<AchievementStatus> achievementStatus;
};

struct CharmProgress {
    CharmProgress();
    /// None for a family that has no such record.
    FamiliaCompletaCharmVariable* GetFamiliaStat(int charmId);
    /// The badge of a rank from 1 up; the ranks beyond 30 share the last one.
    Picture GetRankIcon(int rank) const;

    std::vector<FamiliaCompletaCharmVariable> familiaStats;
};

struct BoosterUnlocks {
    const BoostStore& GetBoostByID(BoosterKind kind);
    /// The price of unlocking all boosters, which falls as the player rises.
    int GetDescuentoBoostDesbloqueo() const;
    /// Unlocks all boosters. The caller charges.
    void ComprarDesbloqueoBooster();

    /// The shown levels printed on the locks.
    static constexpr std::array unlockLevelBooster{2, 4, 8, 11, 16, 22, 28};
    int _BOOST_STORE_UNBLOCK_COST = 30;
    bool b_ComproDesbloqueoBoosters = false; ///< All boosters were bought unlocked.
};

struct QuestionState {
    std::vector<Question> questions;
    Question preguntaActual;   ///< The one on screen.
    int answeredQuestions = 0; ///< The answers given to it so far.
};

} // namespace brinkfall
