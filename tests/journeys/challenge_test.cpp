/*
 * Plays through the daily challenge, from a day's three tasks to the gift box and the pieces that
 * drop onto the table. A test saves a day and some Tips, starts the game and finishes tasks by
 * play or by fast track. The box pays Counters at once, while charms and special counters drop
 * after the player is back at the machine. Other tests move the clock or end the game between
 * these steps, and check that a prize is paid in full and only once. Expected amounts are read
 * from the built-in tasks, so they follow the tuning.
 */
#include "game/challenge/challenge.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/bank.h"
#include "support/shop_journey.h"

#include <fmt/core.h>
#include <set>

namespace brinkfall {
namespace {

constexpr double hour = 3600;
constexpr double year = 365 * 24 * hour;

class ChallengeJourney : public ShopJourney {
protected:
    void startOnDay(int day, int tips, const StoredValues& more = {}) {
        save({{"actualLevel", challengeUnlockLevel}, {"actualChallengeDay", day}, {"tipsBank", tips}});
        save(more);
        start();
    }

    void openPanel() {
        click("challengeMenuButton");
        click("dailyChallengeButton");
        waitUntil([this] { return canClick("challengeBackButton"); });
        wait(0.5);
    }

    void fastTrack(int task) { click("fastTrackButtons[" + std::to_string(task) + "]"); }

    /// Returns the Counters that it paid.
    int openGift() {
        const Vec2 box = target("giftBox");
        // Read before the tap, so that the difference is what the box has paid.
        const int before = state().counters;
        player().tap(box);
        click("botonBackUI");
        waitUntil([this] { return canClick("challengeBackButton"); });
        wait(5);
        return state().counters - before;
    }

    // The player needs enough Tips for the three tasks, or a fast track leads to the shop and no
    // gift box comes.
    int buyTheDay() {
        for (int task = 0; task < tasksPerDay; ++task)
            fastTrack(task);
        return openGift();
    }

    void stayAway(double seconds) {
        // Time passes while the game is in the background, and the short wait then lets it take in
        // the new date.
        player().background(seconds);
        wait(0.1);
    }

    static int day() { return _Challenge.actualChallengeDay; }

    /// A task of the built-in week, by its day from 1 and its place in the day from 0.
    static TaskGUI builtIn(int day, int task) { return builtInTasks()[rowsOfDay(day - 1)[task]]; }
    /// The Tips that fast-track a whole day of the first week.
    static int priceOfDay(int day) {
        int price = 0;
        for (int task = 0; task < tasksPerDay; ++task)
            price += builtIn(day, task).costFastTrack;
        return price;
    }
    /// The amount that a finished day of the first week pays in prizes of that kind.
    static int prizeOfDay(int day, TaskPrize kind) {
        // The first task with that kind of prize decides. A day without one gives 0, so the sums
        // built on this need no special case.
        for (int task = 0; task < tasksPerDay; ++task)
            if (builtIn(day, task).rewardType == kind)
                return builtIn(day, task).cantidadReward;
        return 0;
    }
    static int countersOfDay(int day) { return prizeOfDay(day, TaskPrize::Counters); }
    /// The charms and special counters that a finished day of the first week drops.
    static int piecesOfDay(int day) {
        return prizeOfDay(day, TaskPrize::RandomCharm) + prizeOfDay(day, TaskPrize::RandomSpecialCounter);
    }

    /// The charms and special counters on the table.
    static int prizesOnTable() {
        return int(std::ranges::count_if(_Pool.ingameCoins, [](const CoinScript* piece) {
            return piece->alive && (piece->kind == PieceKind::Charm || piece->kind == PieceKind::SpecialCounter);
        }));
    }
};

TEST_F(ChallengeJourney, NineDaysWithAMissedOneLeadIntoTheSecondWeek) {
    startOnDay(1, 200);
    openPanel();
    EXPECT_TRUE(sees(fmt::format("Collect {} charms", builtIn(1, 0).cantidadNeed)) && sees("23:59:"));
    EXPECT_EQ(buyTheDay(), countersOfDay(1));
    EXPECT_TRUE(sees("Next challenge in"));

    // After 49 hours the whole following day has gone by unplayed, so the challenge begins again
    // at day 1. The 24.1 hours used below only lead to the next day.
    stayAway(49 * hour);
    EXPECT_EQ(day(), 1);
    EXPECT_EQ(buyTheDay(), countersOfDay(1));
    // Opens day 2 at once for Tips. Day 1 has been bought twice by now, which is why its price is
    // taken off twice.
    click("challengePanelAdelantarButton");
    EXPECT_EQ(state().tips, 200 - priceOfDay(1) - priceOfDay(1) - DailyChallenge::desbloqueoChellenge[0]);

    for (int dayOfWeek = 2; dayOfWeek <= challengeDays; ++dayOfWeek) {
        EXPECT_EQ(buyTheDay(), countersOfDay(dayOfWeek)) << "day " << day();
        stayAway(24.1 * hour);
    }
    ASSERT_EQ(day(), 8);
    EXPECT_TRUE(sees("Day 8") && sees("Day 14"));
    const std::vector<TaskGUI> drawn = _Challenge._LISTA_TASK_ESTATICA;
    // Only the kinds of task are compared, so a week with the same kinds and other amounts would
    // not count as newly drawn.
    EXPECT_FALSE(std::ranges::equal(drawn, builtInTasks(), {}, &TaskGUI::taskType, &TaskGUI::taskType));
    // The rows of a day stand together in threes, and no kind may come twice within one.
    for (size_t row = 0; row < drawn.size(); row += tasksPerDay)
        EXPECT_EQ((std::set{drawn[row].taskType, drawn[row + 1].taskType, drawn[row + 2].taskType}.size()), 3u);
    EXPECT_EQ(_Challenge.listaTasks, builtInTasks());
    EXPECT_EQ(buyTheDay(), _Challenge.GetFactorChallengeDayPrize(TaskPrize::Counters));
    // Day 1 twice, days 2 to 7 once and day 8 once make nine.
    EXPECT_EQ(sent("DailyChallComplete").size(), 9u);

    stayAway(49 * hour);
    // Missing a day in the second week leads back to the very first day, and the built-in tasks
    // replace the drawn ones.
    EXPECT_EQ(day(), 1);
    EXPECT_EQ(_Challenge._LISTA_TASK_ESTATICA, builtInTasks());
}

TEST_F(ChallengeJourney, PlayFinishesADayWhosePrizesDropOnce) {
    // Progress stands just short of the end, so the one tipped counter added below finishes the
    // day.
    startOnDay(2, 0, {{"todayCharmsCollected", 4}, {"todayUsedBoost", 6}, {"todayTipedCounters", 59}});
    click("challengeMenuButton");
    wait(1);
    _Challenge.AddTaskProgresoEstatica(TaskKind::TipCounter);
    wait(8);
    EXPECT_EQ(state().view, "machine") << "the claim waits for the menu";
    click("subpanelChallengeMenuCerrar");
    wait(1);
    EXPECT_TRUE(player().buttons().empty()) << "the ticks cannot be left";

    target("giftBox");
    // A tap beside the box must neither open it nor spoil the gift that openGift then collects.
    player().tap({0.05f, 0.3f});
    EXPECT_EQ(openGift(), countersOfDay(2));
    machine().StartChallengeTimer(false);
    const int pieces = state().pieces;
    const int prizes = piecesOfDay(2) + DailyChallenge::premiosMartillo[1];
    click("challengeBackButton");
    wait(3);
    // They drop one after another, so that more of them take longer.
    waitUntil([&] { return state().pieces - pieces >= prizes; }, 10);
    EXPECT_TRUE(state().free);
    // The wait above ends as soon as enough pieces have come, so equality is needed to notice one
    // too many.
    EXPECT_EQ(state().pieces - pieces, prizes);
    EXPECT_EQ(sent("UnlockAchievement").size(), 3u);
    EXPECT_EQ(sent("DailyChallComplete").size(), 1u);
}

TEST_F(ChallengeJourney, AQuitBeforeAFinishedDayHasPaidPaysTheRestAtTheNextStart) {
    struct Moment {
        bool boxOpened;
        int day;
        int counters;
        int charmsAndSpecialCounters;
    };
    // The two cases stop on either side of the box's payment. The totals expected are those of a
    // whole day both times, whichever part was paid before the quit.
    for (const Moment& moment :
         {Moment{false, 1, countersOfDay(1), piecesOfDay(1)}, Moment{true, 2, countersOfDay(2), piecesOfDay(2)}}) {
        SCOPED_TRACE(moment.boxOpened ? "once the box has paid its Counters" : "while the tasks tick off");
        startOnDay(moment.day, 10);
        // Measured afresh for each case, so what the case before left in the save does not count.
        const int counters = state().counters;
        const int prizes = prizesOnTable();
        openPanel();
        for (int task = 0; task < tasksPerDay; ++task)
            fastTrack(task);
        if (moment.boxOpened) {
            player().tap(target("giftBox"));
            wait(6);
        }
        // The first start pays what was still owed, and the second shows that it is not paid
        // again.
        for (const char* start : {"first", "second"}) {
            quit();
            // The loop variable hides the method of the same name, so the call needs this.
            this->start();
            wait(3);
            EXPECT_EQ(state().counters - counters, moment.counters) << start << " start";
            EXPECT_EQ(prizesOnTable() - prizes, moment.charmsAndSpecialCounters) << start << " start";
        }
        quit();
    }
}

TEST_F(ChallengeJourney, APrizeThatHasDroppedOutlastsAKillInItsOwnFrame) {
    startOnDay(1, 10);
    const int prizes = prizesOnTable();
    openPanel();
    buyTheDay();
    click("challengeBackButton");
    // Goes on one frame at a time, for ten seconds at most, to stop in the very frame in which the
    // first prize appears. A longer step could let more of them drop or give the game time to save
    // later.
    for (int frame = 0; frame < 600 && prizesOnTable() == prizes; ++frame)
        wait(1.0 / 60);
    ASSERT_EQ(prizesOnTable() - prizes, 1);
    kill();
    start();
    wait(3);
    // The piece that had dropped and those still owed add up to the day's prizes. One more would
    // mean that it was paid twice, one fewer that it was lost.
    EXPECT_EQ(prizesOnTable() - prizes, piecesOfDay(1));
}

TEST_F(ChallengeJourney, TheCallToFinishTheDayGoesWithItsLastTask) {
    startOnDay(1, priceOfDay(1));
    openPanel();
    for (int task = 0; task < tasksPerDay; ++task) {
        EXPECT_TRUE(sees("Finish all three")) << task;
        fastTrack(task);
    }
    wait(0.5);
    EXPECT_TRUE(sees("Done!")) << "the tasks are still shown";
    EXPECT_FALSE(sees("Finish all three"));
}

TEST_F(ChallengeJourney, AFastTrackIsChargedOnceAndMayWaitForTheShop) {
    // Pays for the first task exactly, so the second one has to go by way of the shop.
    startOnDay(3, builtIn(3, 0).costFastTrack);
    openPanel();
    fastTrack(0);
    EXPECT_FALSE(player().click("fastTrackButtons[0]"));
    EXPECT_EQ(state().tips, 0);

    fastTrack(1);
    click("botonAtras");
    // Day 3 begins at row (3 - 1) * 3 = 6, so its second task is row 7.
    EXPECT_FALSE(_Challenge.listaTasks[7].status);
    fastTrack(1);
    // Stands in for a purchase in the shop. Closing the shop then completes the waiting fast track
    // and leaves 1 Tip.
    _Bank.tipsBank = builtIn(3, 1).costFastTrack + 1;
    click("botonAtras");
    EXPECT_TRUE(_Challenge.listaTasks[7].status);
    EXPECT_EQ(state().tips, 1);
    // Two events for three tries: the one given up in the shop sent nothing.
    EXPECT_THAT(sent("SpendVirtualCurrency"),
                testing::ElementsAre(testing::HasSubstr("T1D3"), testing::HasSubstr("T2D3")));
    click("challengeBackButton");
    waitUntilFree(1);
}

TEST_F(ChallengeJourney, AWrongClockOrABadSaveNeitherCrashesNorPays) {
    // A day below 1, tasks cut off in the middle and a date that is no number have to fall back to
    // a fresh first day.
    startOnDay(-4, 9, {{"statusChallenge", "{\"Items\":[1"}, {"challengeTimerDate", "soon"}});
    EXPECT_EQ(day(), 1);
    openPanel();
    buyTheDay();
    stayAway(-30 * year);
    EXPECT_TRUE(_Challenge.todayIsDone());
    // Thirty years of 365 days are 262,800 hours, and what was left of the day adds 23:59 to them.
    EXPECT_TRUE(sees("262823:59:"));
    _Challenge.todayUsedBoost = 5;
    // Ends thirty years ahead of the start. The progress set just before must be dropped, and no
    // further day may count as complete.
    stayAway(60 * year);
    EXPECT_EQ(_Challenge.GetAmountProgresoChallenge(), 0);
    EXPECT_EQ(sent("DailyChallComplete").size(), 1u);
}

TEST_F(ChallengeJourney, AFiniteChallengeEndsWithItsSeventhDay) {
    startOnDay(7, priceOfDay(7));
    // Set before the panel opens. An endless challenge would go on to day 8 from here, while this
    // one offers no way ahead and returns to day 1.
    _Challenge._CHALLENGE_INFINITO = false;
    openPanel();
    buyTheDay();
    EXPECT_FALSE(canClick("challengePanelAdelantarButton"));
    stayAway(25 * hour);
    EXPECT_EQ(day(), 1);
    EXPECT_FALSE(_Challenge.todayIsDone());
}

TEST_F(Journey, TheLevelUpThatUnlocksTheChallengeLeadsThroughItBackToTheMachine) {
    saveAboutToReach(challengeUnlockLevel);
    start();
    for (const char* button : {"levelUpPanelButton", "challengeMenuButton", "dailyChallengeButton"})
        click(button);
    wait(1);
    EXPECT_TRUE(sees("Complete these tasks every day for big prizes!"));
    // The introduction has to be dismissed first. After it the machine stays paused until the
    // player leaves the panel.
    EXPECT_FALSE(canClick("challengeBackButton"));
    click("botonPanelinfo");
    wait(1.5);
    EXPECT_TRUE(state().paused);
    click("challengeBackButton");
    waitUntilFree(2);
}

} // namespace
} // namespace brinkfall
