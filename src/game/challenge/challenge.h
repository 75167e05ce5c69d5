#pragma once

#include "game/state/owed.h"

#include "game/state/records.h"

#include <array>
#include <string>
#include <vector>

namespace brinkfall {

inline constexpr int challengeDays = 7;
inline constexpr int tasksPerDay = 3;
/// The level index from which the daily challenge runs.
inline constexpr int challengeUnlockLevel = 4;
/// Whether the player is there yet, or the development switch is on.
bool challengeIsUnlocked();

/// The rows of a day's tasks in a week's list.
using TaskRows = std::array<int, tasksPerDay>;
constexpr TaskRows rowsOfDay(int dayIndex) {
    return {tasksPerDay * dayIndex, tasksPerDay * dayIndex + 1, tasksPerDay * dayIndex + 2};
}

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

/// What a finished day pays.
struct DayPrizes {
    int counters = 0;
    int specialCounters = 0;
    int charms = 0;
    int hammers = 0;

    bool operator==(const DayPrizes&) const = default;
};

/// The rules of the daily challenge. The first week takes its amounts from the table, later ones from the day's number.
struct DailyChallenge : ChallengeCounters {
    void resetCounters() { static_cast<ChallengeCounters&>(*this) = {}; }
    /// Adds one to today's counter of that kind and repaints the panel.
    void AddTaskProgresoEstatica(TaskKind kind);
    /// From now on counts each task done in play, once the player has reached the challenge, and repaints the panel.
    void listenToPlay();

    bool inFirstWeek() const { return actualChallengeDay <= challengeDays; }
    /// Today's place in the week, from 0.
    int GetDayChellengeIndex() const;
    /// Whether all three tasks of a day are done.
    bool CompletoTodosLosTask(int dayIndex) const;
    bool todayIsDone() const { return CompletoTodosLosTask(GetDayChellengeIndex()); }
    /// Today's count towards a task, up to what it needs...
    int countTowards(const TaskGUI& task) const;
    /// ...and the same from 0 to 1.
    float GetTaskProgresoEstatica(const TaskGUI& task) const;
    /// Today's progress, from 0 to 1.
    float GetAmountProgresoChallenge() const;

    /// The Tips that finish a task at once, given its price in the table.
    int GetPrecioFastTask(int price, TaskKind kind) const;
    /// The Tips that start the next day at once.
    int GetPrecioDesbloqueoDiaChallenge() const;
    /// Works out what these tasks pay today, and writes each amount into its row of the week in use.
    DayPrizes settlePrizes(const TaskRows& rows);
    /// The most Counters that a day could pay, in the first week or later.
    static int largestCountersPrize();

    // After the first week: what a task needs, what its fast track costs, and what it pays.
    int GetFactorChallengeNeedToCompleteTask(TaskKind kind) const;
    int GetFactorChallengeDayFastTask(TaskKind kind) const;
    int GetFactorChallengeDayPrize(TaskPrize kind) const;

    /// Owes a finished day's prizes, and holds them until the gift box has shown them. Each charm's colour is drawn
    /// now.
    void owe(const DayPrizes& prizes);
    /// Moves the prizes that older saves kept owed under a key of their own into the journal.
    void loadOwed();

    /// Loads `listaTasks`...
    void FixTablaDinamica();
    /// ...and stores it.
    void storeStatus() const;
    /// Loads `actualChallengeDay`, if one is stored.
    void loadDay();

    static constexpr std::array premiosMartillo{0, 2, 2, 2, 3, 3, 3};        ///< The hammers of each day...
    static constexpr int premioMartilloConFactor = 3;                        ///< ...and after the first week.
    static constexpr std::array desbloqueoChellenge{6, 6, 8, 8, 10, 10, 10}; ///< The Tips to leave each day early.

    bool _CHALLENGE_INFINITO = true; ///< The days go on past 7.
    int actualChallengeDay = 1;
    std::string challengeTimerDate; ///< When the day began, in milliseconds since 1970.
    double challengeTimer = 0;      ///< Seconds left of the day.

    /// The owed records of a finished day, held while the gift box shows them. They are stored in the commit that marks
    /// the day done, so that a game closed before they drop pays them at its next start.
    struct HeldPrizes {
        int counters = 0;
        std::vector<int> specialCounters, charms, hammers;
    };
    HeldPrizes owed;
    std::vector<TaskGUI> listaTasks = builtInTasks();                   ///< Which tasks are done.
    std::vector<TaskGUI> _LISTA_TASK_ESTATICA = builtInTasks();         ///< The week in use.
    std::vector<TaskGUI> _LISTA_TASK_ESTATICA_INICIAL = builtInTasks(); ///< The week that a new run starts with.
};
inline DailyChallenge _Challenge;

} // namespace brinkfall
