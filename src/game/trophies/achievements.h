#pragma once

#include "game/state/kinds.h"

#include <vector>

namespace brinkfall {

/// The level index from which the trophies count.
inline constexpr int trophyUnlockLevel = 11;

/// A trophy. Its target at level n is about threshold * n ^ powValue.
struct AchievementDescription {
    int id;
    std::string_view title;
    std::string_view description; ///< "xx" stands for the target.
    int completionRewardValue;    ///< Counters for each level.
    int threshold;
    int roundedLimit;
    float powValue;
    Tipos_trofeos tipoTrofeo;
};

struct Achievements {
    using Kind = Tipos_trofeos;

    /// Appends a level-up to the queue, and saves it.
    void AddColaDesbloqueo(Kind kind);
    /// Takes the oldest level-up off the queue and presents it.
    void ReproducirCola();
    /// Whether the trophy has reached its target, and its level-up is neither queued nor under way.
    bool isDue(Kind kind) const;
    /// Gives the trophy its next level and saves the game, with its reward owed. If what is left of its progress
    /// suffices, it queues again.
    void raiseLevel(Kind kind);
    /// The Counters owed for the levels given so far; they are no longer owed once the caller pays them.
    int takeReward();
    void Save() const;
    /// Restores the queue of level-ups.
    void Load();

    const AchievementDescription& describe(Kind kind) const { return _ACHIEVEMENT_DESCRIPTIONS.at(indexOf(kind)); }

    /// The level-ups that wait to be presented, oldest first.
    std::vector<Kind> colaDesbloqueo;
    /// Is being presented and has yet to get its level. It stays in the stored queue until then.
    std::optional<Kind> underWay;
    /// The Counters of a level that was given and not yet paid. They are stored with the level, so that a kill between
    /// the two loses neither.
    int rewardOwed = 0;

    std::array<AchievementDescription, trophyCount> _ACHIEVEMENT_DESCRIPTIONS{{
        {1, "Counter collector", "Tip xx Counters into the Win Zone", 2, 50, 100, 1.55f, Kind::Counter_collector},
        {2, "Big Tipper", "See xx Big Tips", 5, 5, 10, 2, Kind::Big_Tipper},
        {3, "Big Spenders", "Drop xx Counters into the Machine", 2, 200, 100, 1.2f, Kind::Big_Spenders},
        {4, "Drop Zone completer", "Light all Drop Zone pins xx times", 10, 2, 10, 0.5f, Kind::Drop_Zone_completer},
        {5, "Super Spinner", "Play xx Spinner games", 20, 5, 10, 0.8f, Kind::Super_Spinner},
        {6, "Silver Surfer", "Tip xx Silver Counters", 20, 10, 10, 1.5f, Kind::Silver_Surfer},
        {7, "Rare Charm collector", "Collect xx Rare Charms", 5, 5, 10, 1, Kind::Rare_Charm_collector},
        {8, "Booster Surger", "Use xx Boosters", 10, 10, 100, 1, Kind::Booster_Surger},
        {9, "Charm Saver", "Save xx Charms from the gutter", 20, 2, 10, 0.5f, Kind::Charm_Saver},
        {10, "Butter Fingers", "Lose xx Charms into the gutter", 5, 10, 10, 1, Kind::Butter_Fingers},
    }};
};
inline Achievements _Achievements;

} // namespace brinkfall
