#include "game/challenge/challenge.h"

namespace brinkfall {
namespace {

struct Task {
    TaskKind kind;
    int need;
    int reward;
};

using enum TaskKind;
constexpr Task week[challengeDays][tasksPerDay] = {
    {{Charm, 3, 1}, {Boost, 5, 1}, {TipCounter, 50, 10}},
    {{Charm, 4, 2}, {Boost, 6, 2}, {TipCounter, 60, 20}},
    {{Charm, 5, 3}, {TipCounter, 50, 3}, {PlayMinigame, 1, 20}},
    {{Charm, 6, 4}, {Boost, 6, 3}, {Spin, 2, 10}},
    {{Charm, 7, 4}, {PlayMinigame, 2, 4}, {TipCounter, 100, 20}},
    {{Charm, 8, 6}, {TipCounter, 80, 4}, {PlayMinigame, 1, 20}},
    {{Charm, 9, 10}, {Spin, 2, 5}, {TipCounter, 100, 30}},
};

constexpr TaskPrize prizes[tasksPerDay] = {TaskPrize::RandomCharm, TaskPrize::RandomSpecialCounter,
                                           TaskPrize::Counters};

} // namespace

std::vector<TaskGUI> builtInTasks() {
    std::vector<TaskGUI> tasks;
    for (int day = 1; day <= challengeDays; ++day) {
        for (int number = 1; number <= tasksPerDay; ++number) {
            const Task& task = week[day - 1][number - 1];
            tasks.push_back({.day = day,
                             .taskNumber = number,
                             .cantidadNeed = task.need,
                             .taskType = task.kind,
                             .costFastTrack = day,
                             .cantidadReward = task.reward,
                             .rewardType = prizes[number - 1]});
        }
    }
    return tasks;
}

} // namespace brinkfall
