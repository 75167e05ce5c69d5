#pragma once

#include "game/state/kinds.h"

#include <vector>

namespace brinkfall {

inline constexpr int challengeDays = 7;
inline constexpr int tasksPerDay = 3;
/// The level index from which the daily challenge runs.
inline constexpr int challengeUnlockLevel = 4;
/// Whether the player is there yet, or the development switch is on.
bool challengeIsUnlocked();

/// A task of the daily challenge.
struct TaskGUI {
    int day = 0;        ///< From 1.
    int taskNumber = 0; ///< From 1.
    int cantidadNeed = 0;
    TaskKind taskType{};
    int costFastTrack = 0; ///< Tips to have it count as done.
    int cantidadReward = 0;
    TaskPrize rewardType{};
    bool status = false; ///< Done.

    bool operator==(const TaskGUI&) const = default;

    static void eachMember(auto& self, auto&& visit) {
        visit("day", self.day);
        visit("taskNumber", self.taskNumber);
        visit("cantidadNeed", self.cantidadNeed);
        visit("taskType", self.taskType);
        visit("costFastTrack", self.costFastTrack);
        visit("cantidadReward", self.cantidadReward);
        visit("rewardType", self.rewardType);
        visit("status", self.status);
    }
};

/// The 21 tasks of the week as they are built in, day by day.
std::vector<TaskGUI> builtInTasks();
/// The week stored under `key`, if it is a whole and sound one.
std::optional<std::vector<TaskGUI>> storedTasks(std::string_view key);

/// What the player has done today, for each kind of task.
struct ChallengeCounters {
    int todayCharmsCollected = 0;
    int todayUsedBoost = 0;
    int todayTipedCounters = 0;
    int todayMiniGamePlayed = 0;
    int todaySpinTimes = 0;
    int todayLevelUpTimes = 0;
    int todayMartillosCapturados = 0; ///< Hammers.
};

struct DailyChallenge : ChallengeCounters {
    void resetCounters() { static_cast<ChallengeCounters&>(*this) = {}; }
    /// Adds one to today's counter of that kind and repaints the panel.
    void AddTaskProgresoEstatica(TaskKind kind);
    /// Today's place in the week, from 0.
    int GetDayChellengeIndex() const;
    /// Today's progress, from 0 to 1.
    float GetAmountProgresoChallenge() const;
    /// Whether all three tasks of a day are done.
    bool CompletoTodosLosTask(int dayIndex) const;
    /// Loads `listaTasks`.
    void FixTablaDinamica();

    int actualChallengeDay = 1; ///< Goes on past 7.
    float challengeTimer = 0;   ///< Seconds left of the day.

    std::vector<TaskGUI> listaTasks = builtInTasks();           ///< Which tasks are done.
    std::vector<TaskGUI> _LISTA_TASK_ESTATICA = builtInTasks(); ///< The week in use.
};
inline DailyChallenge _Challenge;

} // namespace brinkfall
