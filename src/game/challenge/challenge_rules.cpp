/*
 * Holds the arithmetic of the challenge: what a task needs, how far today's counter has come, and
 * what is charged and paid. Amounts branch on inFirstWeek: days 1 to 7 read tables, and later days
 * go through the GetFactor methods or fixed amounts. Counters are reached through member pointers
 * indexed by kind, so counting and progress use the same lookup and the table must keep the order
 * of TaskKind. settlePrizes alone writes to the week in use.
 */
#include "game/challenge/challenge.h"

#include "game/hud/canvas_controller.h"
#include "game/state/announcements.h"
#include "game/state/bank.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr int laterNextDayPrice = 10;
constexpr int mostPiecesInAPrize = 10;
constexpr int laterCountersPrize = 40;

/// By TaskKind.
constexpr std::array counterOfKind{&ChallengeCounters::todayCharmsCollected,    &ChallengeCounters::todayUsedBoost,
                                   &ChallengeCounters::todayTipedCounters,      &ChallengeCounters::todayMiniGamePlayed,
                                   &ChallengeCounters::todaySpinTimes,          &ChallengeCounters::todayLevelUpTimes,
                                   &ChallengeCounters::todayMartillosCapturados};

} // namespace

int TaskGUI::GetCantidadNeed() const {
    return _Challenge.inFirstWeek() ? cantidadNeed : _Challenge.GetFactorChallengeNeedToCompleteTask(taskType);
}

void DailyChallenge::AddTaskProgresoEstatica(TaskKind kind) {
    // Only charms depend on the level here, whereas listenToPlay holds back every kind until the
    // unlock level. The repaint follows in either case, as it is what marks a reached task.
    if (kind != TaskKind::Charm || levelIndex() >= challengeUnlockLevel)
        addSaturating(this->*counterOfKind[indexOf(kind)], 1);
    canvas().PaintChallengePanel();
}

void DailyChallenge::listenToPlay() {
    _Announce.taskDone.listen([this](TaskKind kind) {
        if (levelIndex() >= challengeUnlockLevel)
            addSaturating(this->*counterOfKind[indexOf(kind)], 1);
        canvas().PaintChallengePanel();
    });
}

int DailyChallenge::GetDayChellengeIndex() const {
    // Day 7 gives 6 and day 8 gives 0 again. Days count from 1; a day 0 would give -1, which is no
    // row.
    return (actualChallengeDay - 1) % challengeDays;
}

bool DailyChallenge::CompletoTodosLosTask(int dayIndex) const {
    return std::ranges::all_of(rowsOfDay(dayIndex), [this](int row) { return listaTasks[row].status; });
}

int DailyChallenge::countTowards(const TaskGUI& task) const {
    // A count of 25 towards 20 gives 20, which keeps progress from going past 1.
    return std::clamp(this->*counterOfKind[indexOf(task.taskType)], 0, task.GetCantidadNeed());
}

float DailyChallenge::GetTaskProgresoEstatica(const TaskGUI& task) const {
    return float(countTowards(task)) / float(task.GetCantidadNeed());
}

float DailyChallenge::GetAmountProgresoChallenge() const {
    float sum = 0;
    for (const int row : rowsOfDay(GetDayChellengeIndex()))
        sum += listaTasks[row].status ? 1 : GetTaskProgresoEstatica(_LISTA_TASK_ESTATICA[row]);
    return sum / tasksPerDay;
}

int DailyChallenge::GetPrecioFastTask(int price, TaskKind kind) const {
    return inFirstWeek() ? price : GetFactorChallengeDayFastTask(kind);
}

int DailyChallenge::GetPrecioDesbloqueoDiaChallenge() const {
    // The first-week test also guards the index, as the table ends at day 7. Day 3 costs 8.
    return inFirstWeek() ? desbloqueoChellenge[actualChallengeDay - 1] : laterNextDayPrice;
}

// Amounts are assigned, not added up, so settling again on the same day gives the same result; a
// claim does so once to owe the prizes and once to show them.
DayPrizes DailyChallenge::settlePrizes(const TaskRows& rows) {
    DayPrizes prizes;
    for (const int row : rows) {
        TaskGUI& task = _LISTA_TASK_ESTATICA[row];
        if (!inFirstWeek())
            task.cantidadReward = GetFactorChallengeDayPrize(task.rewardType);
        switch (task.rewardType) {
        case TaskPrize::RandomCharm: prizes.charms = task.cantidadReward; break;
        case TaskPrize::RandomSpecialCounter: prizes.specialCounters = task.cantidadReward; break;
        case TaskPrize::Counters:
            prizes.counters = task.cantidadReward;
            prizes.hammers = inFirstWeek() ? premiosMartillo[task.day - 1] : premioMartilloConFactor;
            break;
        }
    }
    return prizes;
}

// Day 8 asks for 10 charms, 12 boosters or 160 tipped counters. These three grow with the day and
// have no cap.
int DailyChallenge::GetFactorChallengeNeedToCompleteTask(TaskKind kind) const {
    switch (kind) {
    case TaskKind::Charm: return actualChallengeDay + 2;
    case TaskKind::Boost: return actualChallengeDay + 4;
    case TaskKind::TipCounter: return 20 * actualChallengeDay;
    case TaskKind::Spin: return 2;
    default: return 1;
    }
}

int DailyChallenge::GetFactorChallengeDayFastTask(TaskKind kind) const {
    switch (kind) {
    case TaskKind::PlayMinigame: return 3;
    case TaskKind::Spin: return 5;
    default: return actualChallengeDay;
    }
}

int DailyChallenge::largestCountersPrize() {
    int largest = laterCountersPrize;
    for (const TaskGUI& task : builtInTasks())
        if (task.rewardType == TaskPrize::Counters)
            largest = std::max(largest, task.cantidadReward);
    return largest;
}

int DailyChallenge::GetFactorChallengeDayPrize(TaskPrize kind) const {
    switch (kind) {
    // Day 8 pays 6 charms, and the cap of 10 is reached on day 12. Days 1 and 2 would give nothing
    // or less, but the first week does not ask.
    case TaskPrize::RandomCharm: return std::min(actualChallengeDay - 2, mostPiecesInAPrize);
    case TaskPrize::RandomSpecialCounter: return std::min(actualChallengeDay, mostPiecesInAPrize);
    case TaskPrize::Counters: return laterCountersPrize;
    }
    return 1;
}

} // namespace brinkfall
