/*
 * Checks the arithmetic of the daily challenge without running the machine: amounts that depend on
 * the day number, the progress fraction, and the prize reported when two tasks pay in the same
 * kind. The fixture resets the modules before each test, and the tests then write straight into
 * the shared _Challenge module and read its answers back.
 */
#include "app/modules.h"
#include "game/challenge/challenge_panel.h"

#include <gtest/gtest.h>

namespace brinkfall {
namespace {

class ChallengeRules : public testing::Test {
protected:
    ChallengeRules() { resetModules(); }

    static TaskGUI& task(int row) { return _Challenge._LISTA_TASK_ESTATICA[row]; }
};

TEST_F(ChallengeRules, AmountsComeFromTheTableAndThenFromTheDayNumber) {
    struct Day {
        int number;
        const char* secondTask;
        int fastTrack;
        int nextDay;
        DayPrizes prizes;
    };
    for (const Day& day : {
             Day{1, "Use 5 boosters", 1, 6, {10, 1, 1, 0}},
             Day{5, "Play 2 drop zones", 5, 10, {20, 4, 4, 3}},
             Day{7, "Spin 2 times", 7, 10, {30, 5, 10, 3}},
             Day{8, "Use 12 boosters", 8, 10, {40, 8, 6, 3}},
             Day{10, "Tip 200 counters", 10, 10, {40, 10, 8, 3}},
             Day{12, "Play drop zone", 3, 10, {40, 10, 10, 3}},
             Day{14, "Spin 2 times", 5, 10, {40, 10, 10, 3}},
         }) {
        SCOPED_TRACE(day.number);
        _Challenge.actualChallengeDay = day.number;
        const TaskRows rows = rowsOfDay(_Challenge.GetDayChellengeIndex());
        const TaskGUI& second = task(rows[1]);
        EXPECT_EQ(CanvasChallenge::GetTaskDescription(second), day.secondTask);
        EXPECT_EQ(_Challenge.GetPrecioFastTask(second.costFastTrack, second.taskType), day.fastTrack);
        EXPECT_EQ(_Challenge.GetPrecioDesbloqueoDiaChallenge(), day.nextDay);
        EXPECT_EQ(_Challenge.settlePrizes(rows), day.prizes);
        // The first row's own amount must agree with the charms that were settled, so that task
        // and payout show one number.
        EXPECT_EQ(task(rows[0]).cantidadReward, day.prizes.charms);
    }
}

TEST_F(ChallengeRules, ADoneTaskCountsInFullAndNoTaskCountsForMore) {
    _Challenge.todayCharmsCollected = 2;
    _Challenge.todayUsedBoost = 50;
    // Two of three charms give 2/3, the 50 boosters are capped at 1 and the third task gives 0, so
    // the mean is 5/9. Marking the third task done lifts it to 8/9.
    EXPECT_FLOAT_EQ(_Challenge.GetAmountProgresoChallenge(), (2.f / 3 + 1) / 3);
    _Challenge.listaTasks[2].status = true;
    EXPECT_FLOAT_EQ(_Challenge.GetAmountProgresoChallenge(), (2.f / 3 + 2) / 3);
    EXPECT_FALSE(_Challenge.todayIsDone());
}

TEST_F(ChallengeRules, OfTwoPrizesOfOneKindTheLaterIsShown) {
    const DayPrizes later{.counters = task(2).cantidadReward,
                          .specialCounters = task(1).cantidadReward,
                          .hammers = DailyChallenge::premiosMartillo[0]};
    // This puts a second counters prize beside that of row 2. The expected prizes were copied
    // beforehand and hold row 2's amount, not the 50.
    task(0).rewardType = TaskPrize::Counters;
    task(0).cantidadReward = 50;
    EXPECT_EQ(_Challenge.settlePrizes(rowsOfDay(0)), later);
    EXPECT_EQ(task(0).cantidadReward, 50);
}

} // namespace
} // namespace brinkfall
