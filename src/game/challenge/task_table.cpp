/*
 * Holds the week's tasks as a compact table and expands it into the TaskGUI records that the
 * challenge works on. A stored list replaces the current one only if it matches the built-in list
 * slot by slot, so a damaged save cannot change the shape of the week. The rest moves the
 * challenge's day, its task status and its owed prizes between DailyChallenge, the preferences and
 * the _Owed ledger.
 */
#include "game/challenge/challenge.h"

#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

// What varies from task to task. The day, the number and the kind of prize follow from the
// position in the table.
struct Task {
    TaskKind kind;
    int need;
    int reward;
};

using enum TaskKind;
// Rows are days and columns are task numbers, both counted from 1 elsewhere. The column also picks
// the prize in the table below, so swapping two tasks of a day swaps what their rewards are paid
// in.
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

constexpr std::string_view owedKey = "challengePrizesOwed";
/// More can only come from a damaged save.
constexpr int mostOwedOfAKind = 1000;

/// Far beyond any real run, and low enough that no amount worked out from it overflows.
constexpr int lastStoredDay = 1'000'000;

/// The order in which older saves stored what was owed: "counters,special counters,charms,hammers".
constexpr int DayPrizes::*owedPrizes[] = {&DayPrizes::counters, &DayPrizes::specialCounters, &DayPrizes::charms,
                                          &DayPrizes::hammers};

// The kind of task and of reward are not compared, and the amounts need only be in range, so a
// save with other amounts still passes.
bool canStandFor(const TaskGUI& task, const TaskGUI& builtIn) {
    return task.day == builtIn.day && task.taskNumber == builtIn.taskNumber && task.cantidadNeed > 0 &&
           task.costFastTrack >= 0 && task.cantidadReward >= 0;
}

} // namespace

bool challengeIsUnlocked() {
    return levelIndex() >= challengeUnlockLevel || Estatica._DEBUG_CHALLENGER;
}

// Day 3, number 2 reads week[2][1]: 50 of TipCounter, a reward of 3 random special counters, and a
// fast track that costs 3, the day's own number.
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

// An empty result from storedRecords() passes through without a warning here. A list that was read
// but is too short, too long or out of order is logged and dropped whole.
std::optional<std::vector<TaskGUI>> storedTasks(std::string_view key) {
    auto tasks = storedRecords<TaskGUI>(key);
    if (!tasks || std::ranges::equal(*tasks, builtInTasks(), canStandFor))
        return tasks;
    warnOfBadValue(key, JsonHelper.ToJson(*tasks));
    return std::nullopt;
}

// Enters each prize in the ledger and keeps what it returns in `owed`.
void DailyChallenge::owe(const DayPrizes& prizes) {
    const auto pieces = [](OwedPiece piece, int detail, int count) {
        return _Owed.owe({.kind = OwedKind::Piece, .what = indexOf(piece), .detail = detail, .amount = count});
    };
    owed.counters = _Owed.owe({.kind = OwedKind::Counters, .amount = prizes.counters});
    // A special counter of the kind Card stands for one drawn as it drops.
    owed.specialCounters.push_back(
        pieces(OwedPiece::SpecialCounter, indexOf(SpecialCounterKind::Card), prizes.specialCounters));
    // One record for each charm, because each draws its own colour, which is then fixed in the
    // record. The other kinds make a single entry that carries the count.
    for (int i = 0; i < prizes.charms; ++i)
        owed.charms.push_back(pieces(OwedPiece::Charm, charmCode(0, CharmColor(rng().range(0, charmColorCount))), 1));
    owed.hammers.push_back(pieces(OwedPiece::Hammer, 0, prizes.hammers));
}

// Converts the older comma list into ledger records. Counts start at zero and are capped, so a
// stored 1500 is owed as 1000.
void DailyChallenge::loadOwed() {
    if (!prefs().has(owedKey))
        return;
    std::array<int, std::size(owedPrizes)> counts{};
    loadCommaList(owedKey, counts);
    // With the key gone, a later call returns at the top and the same prizes are not owed twice.
    prefs().remove(owedKey);
    DayPrizes prizes;
    for (size_t i = 0; i < counts.size(); ++i)
        prizes.*owedPrizes[i] = std::min(counts[i], mostOwedOfAKind);
    owe(prizes);
    // Forgets what owe() has just collected in this object; the ledger's own records are not
    // touched by it.
    owed = {};
}

// Without a usable stored list, listaTasks stays as it is.
void DailyChallenge::FixTablaDinamica() {
    if (auto tasks = storedTasks(keys::challengeStatus))
        listaTasks = std::move(*tasks);
}

void DailyChallenge::storeStatus() const {
    prefs().setString(keys::challengeStatus, JsonHelper.ToJson(listaTasks));
}

// Without a stored day, the current one is kept rather than set to 1.
void DailyChallenge::loadDay() {
    if (prefs().has(keys::challengeDay))
        actualChallengeDay = prefs().getInt(keys::challengeDay, 1, 1, lastStoredDay);
}

} // namespace brinkfall
