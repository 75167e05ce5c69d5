#pragma once

#include "engine/core/picture.h"
#include "game/state/kinds.h"

#include <vector>

namespace brinkfall {

enum class Hue;

/// How a trophy looks: an emblem on coloured enamel.
struct Medal {
    Picture emblem;
    Hue enamel;
};

/// A trophy. Its target at level n is about threshold * n ^ powValue, rounded to a multiple of `targetStep`.
struct AchievementDescription {
    int id;
    std::string_view title;
    std::string_view description; ///< "xx" stands for the target.
    int completionRewardValue;    ///< Counters for each level.
    int threshold;
    int roundedLimit;
    float powValue;
    Tipos_trofeos tipoTrofeo;
    int targetStep;
    Medal medal;
};

struct Achievements {
    using Kind = Tipos_trofeos;

    /// Appends a level-up to the queue, and saves it.
    void AddColaDesbloqueo(Kind kind);
    /// Takes the oldest level-up off the queue and presents it.
    void ReproducirCola();
    /// Whether the trophy has reached its target, and its level-up is neither queued nor under way.
    bool isDue(Kind kind) const;
    /// Gives the trophy its next level and saves the game, with its reward and its card owed. If what is left of its
    /// progress suffices, it queues again.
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
    /// The owed records of the cards won in this visit, awarded together after the last presentation.
    std::vector<int> cardsOwed;

    /// The ten trophies in the order of their ids, from 1.
    static std::array<AchievementDescription, trophyCount> trophyRows();
    std::array<AchievementDescription, trophyCount> _ACHIEVEMENT_DESCRIPTIONS = trophyRows();
};
inline Achievements _Achievements;

} // namespace brinkfall
