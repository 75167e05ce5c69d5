/*
 * Spins the three prize wheels (the spinner, the daily one and the pro one) with simulated swipes,
 * and checks that the segment at the pointer is the one that pays. A test starts the game, then
 * rigs the weights in the live prize tables so that the outcome is known, and spins. Prizes arrive
 * in two ways: Counters and Tips go into the banks, which are compared before and after, while the
 * others fall as pieces, which a callback counts frame by frame. Pieces won while the machine is
 * not running are held back, so their tally is checked only after it runs again.
 */
#include "engine/ui/label.h"
#include "game/audio/sounds.h"
#include "game/challenge/challenge.h"
#include "game/levels/level_rewards.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/wheels/wheel_model.h"
#include "game/wheels/wheel_prizes.h"
#include "game/wheels/wheel_systems.h"
#include "support/journey.h"

#include <map>
#include <set>

namespace brinkfall {
namespace {

// The two answers to the pro spinner's offer: pay for a spin, or go back to the machine.
constexpr std::string_view pay = "proSpinnerPayToPlayButtonOK";
constexpr std::string_view leave = "proSpinnerPayToPlayButtonCancel";

/// Makes this row all but certain.
void rig(WheelRows& table, int id) {
    // Works on the live table and overwrites every weight, so a later call replaces the earlier
    // choice: with id 6, row 6 gets 1'000'000 and the rest 0. The rows stay where they are, which
    // lets a test rig a table while it loops over it.
    for (WheelRow& row : table)
        row.peso = row.id == id ? 1'000'000 : 0;
}

using Tally = std::map<std::string_view, int>;

/// The amount of all the rows that pay this prize.
int amountOf(const WheelRows& table, WheelPrize prize) {
    // Several rows may pay the same prize. A test that lands on each row once must find the sum of
    // them on the table.
    int amount = 0;
    for (const WheelRow& row : table)
        if (row.prize == prize)
            amount += row.experiencia;
    return amount;
}

/// The Tips of a pro spin as the game is built, for the saves that are written before it runs.
int proSpinCost() {
    return ProSpinner{}._PAY_PRO_SPINNER_COST;
}

/// Empty for a piece that no wheel pays.
std::string_view prizeName(const CoinScript& piece) {
    // The counter's kind is dereferenced only once specialCounter() has said there is one. The
    // result is a view, and so are the keys of a Tally: they own no text and rely on the names
    // they point to staying in place.
    if (piece.specialCounter())
        return _Levelup.row(*piece.specialCounterActivado).nombre;
    return piece.b_martillo() ? "hammer" : piece.silverCoin ? "silver" : "";
}

class Wheels : public Journey {
protected:
    void drag(Vec2 from, Vec2 to) {
        player().press(from);
        player().move(to);
        player().release();
    }

    void swipe() {
        const Vec2 wheel = target("wheel");
        // Starts on the wheel and covers about 0.22 of the screen's measure (the root of 0.1² +
        // 0.2²), well above the 0.05 that is too short to count as a swipe.
        drag(wheel, wheel + Vec2(0.1f, 0.2f));
    }

    /// Plays until the wheel stands still and has paid.
    void spin(const PrizeWheel& wheel) {
        swipe();
        player().tap(target("wheel"));
        // The time is read from the wheel after the swipe, so it fits the spin under way; the half
        // second on top leaves room for the payment.
        wait(wheel.animationTime + 0.5);
    }

    // Compares three things that could drift apart: the row the wheel chose, the place where that
    // row's prize stands as the wheel's camera sees it, and the label on it. The prize must lie
    // within 5 of the middle on x and beyond -200 on y. The row's id serves as the index into the
    // model's lists.
    void expectPointerOn(const PrizeWheel& wheel, const WheelRow& row) {
        const WheelModel& model = wheel.model();
        const Vec2 prize = wheel.camera->project(model.premioPosicion[row.id]->worldPosition());
        EXPECT_EQ(wheel.selectedEvent.id, row.id);
        EXPECT_NEAR(prize.x, 0, 5);
        EXPECT_LT(prize.y, -200);
        EXPECT_EQ(model.textosSpinner[row.id]->text, std::to_string(row.experiencia));
    }

    void bootOnANewDay(int tips) {
        // The stored day differs from the clock's, which makes the daily wheel come up at boot.
        // The Tips decide whether the pro wheel can follow it.
        saveVeteran(5, {{"dailySpinnerHoy", "d1m1"}, {"tipsBank", tips}});
        boot();
        waitUntil([this] { return state().view == "dailySpinner"; });
    }

    void startWithoutVideos() {
        // With a limit of 0 no further spin is offered for a video, so the spinner leaves after
        // its one spin.
        configure(R"({"_SPIN_VIDEO_ADD_LIMIT": 0})");
        saveVeteran(5);
        start();
    }

    /// So that the table wins nothing and opens nothing of its own.
    static void emptyTable() {
        // Loops over a Pieces made from the pool's list, not over the list itself, because handing
        // a piece back can change that list.
        for (CoinScript* piece : PiecePool::Pieces(_Pool.ingameCoins)) {
            _Pool.Reincorporar(*piece);
            piece->Destruir();
        }
    }

    /// From now on, counts the prizes that appear on the table.
    void watchTable() {
        // The set of known pieces starts out empty, so a prize piece still lying here would be
        // counted as newly fallen.
        emptyTable();
        // A piece counts in the first frame it is seen. The set is replaced each frame, not added
        // to, so that a piece which leaves the table and is used again for another prize counts a
        // second time.
        stage().eachFrame([this, known = std::set<CoinScript*>()](float) mutable {
            for (CoinScript* piece : _Pool.ingameCoins)
                if (!known.contains(piece) && !prizeName(*piece).empty())
                    ++fallen[prizeName(*piece)];
            known = {_Pool.ingameCoins.begin(), _Pool.ingameCoins.end()};
        });
    }

    // Adds up over the whole test and is never cleared; each test gets a fixture of its own and so
    // begins with an empty tally.
    Tally fallen;
};

/// Counters and Tips.
using Banks = glm::ivec2;

Banks banks() {
    return {_Bank.counterBank, _Bank.tipsBank};
}

/// What the row adds to the banks; a prize that falls on the table adds nothing.
Banks paidBy(const WheelRow& row) {
    switch (row.prize) {
    case WheelPrize::Counters: return {row.experiencia, 0};
    case WheelPrize::Tips: return {0, row.experiencia};
    default: return {};
    }
}

TEST_F(Wheels, TheSpinnerPaysTheSegmentUnderThePointerAndTakesAVideoForEachFurtherSpin) {
    // One free spin and 7 videos make 8 spins, one for each row of the table.
    configure(R"({"SPINNER_ADSVIEW": 7, "_N_SILVERCOIN_SPINNER": 6})");
    saveVeteran(5);
    start();
    watchTable();
    machine().ActivateSpinner();
    for (const WheelRow& row : _Spinner.spinnerCounterTable) {
        SCOPED_TRACE(row.id);
        if (row.id > 0) {
            click("botonAceptarSpinner");
            wait(7);
            click("adClose");
        }
        rig(_Spinner.spinnerCounterTable, row.id);
        target("wheel");
        const Banks before = banks();
        spin(*machine().spinnerSystem);
        // The 6 silver counters come with the first spin alone, not with those taken for a video,
        // which is why the final tally holds 6 and not 48.
        EXPECT_EQ(sees("+6"), row.id == 0);
        if (row.prize == WheelPrize::Hammers) {
            // Hammers are shown as a plain number, without the plus sign.
            EXPECT_TRUE(sees(std::to_string(row.experiencia)) && !sees("+" + std::to_string(row.experiencia)));
        }
        expectPointerOn(*machine().spinnerSystem, row);
        // On this wheel the banks are compared only after this further wait, unlike on the other
        // two, where they are read as soon as spin() returns.
        wait(2.9);
        EXPECT_EQ(banks() - before, paidBy(row));
    }
    // The seventh video was the last one allowed, so no further spin is on offer.
    EXPECT_FALSE(canClick("botonAceptarSpinner"));
    waitUntilFree(3);
    EXPECT_EQ(Estatica.videosVistosSpinnerHoy, 7);
    // Spins taken for videos do not add to the challenge: eight spins count as one.
    EXPECT_EQ(_Challenge.todaySpinTimes, 1);
    wait(5);
    const WheelRows& table = _Spinner.spinnerCounterTable;
    // The maps must match exactly, so a prize that should not have fallen fails the test as much
    // as a missing one.
    EXPECT_EQ(fallen, (Tally{{"silver", 6},
                             {"Bulldozer", amountOf(table, WheelPrize::Bulldozer)},
                             {"Surge dropper", amountOf(table, WheelPrize::Surge)},
                             {"Bouncer builder", amountOf(table, WheelPrize::Bouncer)},
                             {"hammer", amountOf(table, WheelPrize::Hammers)}}));
}

TEST_F(Wheels, TheDailySpinnerPaysTheSegmentUnderThePointer) {
    startWithoutVideos();
    watchTable();
    for (const WheelRow& row : _Dailyspinner.dailySpinnerCounterTable) {
        SCOPED_TRACE(row.id);
        rig(_Dailyspinner.dailySpinnerCounterTable, row.id);
        // Opens the wheel through its flow directly, since by itself it comes only once a day.
        _Flow.Flow(_Flow.poponoffer_dailyspinner);
        target("wheel");
        // The daily wheel offers no button at this point; a swipe is the only way on.
        EXPECT_THAT(player().buttons(), testing::IsEmpty());
        const Banks before = banks();
        spin(*_Dailyspinner.csc);
        expectPointerOn(*_Dailyspinner.csc, row);
        if (row.prize == WheelPrize::Hammers) {
            EXPECT_TRUE(sees(std::to_string(row.experiencia)) && !sees("+" + std::to_string(row.experiencia)));
        }
        EXPECT_EQ(banks() - before, paidBy(row));
        waitUntilFree(5);
        EXPECT_EQ(machine().musicSystem.clip().name, clipOf(Music::Machine).name);
    }
    wait(5);
    const WheelRows& table = _Dailyspinner.dailySpinnerCounterTable;
    EXPECT_EQ(fallen, (Tally{{"silver", amountOf(table, WheelPrize::Silver)},
                             {"hammer", amountOf(table, WheelPrize::Hammers)}}));
}

TEST_F(Wheels, TheProSpinnerChargesEachSpinAndPaysTheSegmentUnderThePointer) {
    // Enough for the spins before the first that pays Tips.
    saveVeteran(5, {{"tipsBank", 5 * proSpinCost()}});
    start();
    watchTable();
    click("gameCollectionButton");
    click("proSpinnerButton");
    for (const WheelRow& row : _Prospinner.proSpinnerCounterTable) {
        SCOPED_TRACE(row.id);
        rig(_Prospinner.proSpinnerCounterTable, row.id);
        const int tips = state().tips;
        click(pay);
        EXPECT_EQ(state().tips, tips - _Prospinner._PAY_PRO_SPINNER_COST);
        // Read after the charge, so that the difference holds the prize alone and not the cost of
        // the spin.
        const Banks before = banks();
        spin(*_Prospinner.csc);
        expectPointerOn(*_Prospinner.csc, row);
        EXPECT_EQ(banks() - before, paidBy(row));
    }
    click(leave);
    waitUntilFree(3);
    wait(5);
    const WheelRows& table = _Prospinner.proSpinnerCounterTable;
    EXPECT_EQ(fallen, (Tally{{"silver", amountOf(table, WheelPrize::Silver)},
                             {"Surge dropper", amountOf(table, WheelPrize::Surge)}}));
}

TEST_F(Wheels, TheDailySpinnerLeadsOnToTheProSpinnerAndBothPrizesFallOnceTheMachineRuns) {
    // Exactly the price of one pro spin, so the offer must leave by itself afterwards.
    bootOnANewDay(proSpinCost());
    watchTable();
    rig(_Dailyspinner.dailySpinnerCounterTable, 6);
    rig(_Prospinner.proSpinnerCounterTable, 7);
    const int silver = _Dailyspinner.dailySpinnerCounterTable[6].experiencia;
    const int surgeDroppers = _Prospinner.proSpinnerCounterTable[7].experiencia;
    spin(*_Dailyspinner.csc);
    EXPECT_TRUE(sees("Silver Counters"));
    wait(2.5);
    EXPECT_FALSE(sees("Silver Counters")) << "the prize stays behind as the camera pans";
    click(pay);
    EXPECT_EQ(state().view, "proSpinner");
    spin(*_Prospinner.csc);
    // Both wheels have paid, yet nothing may fall while the machine is hidden; the drops wait as
    // stored actions until it runs.
    EXPECT_EQ(fallen, Tally());
    EXPECT_EQ(_Prospinner.csc->actionesGuardadasProSpinnerGame.size(), size_t(surgeDroppers))
        << "one held drop per Surge dropper";

    // With no Tips left it leaves by itself.
    waitUntilFree(10);
    wait(5);
    EXPECT_EQ(fallen, (Tally{{"silver", silver}, {"Surge dropper", surgeDroppers}}));
    EXPECT_EQ(machine().musicSystem.clip().name, clipOf(Music::Machine).name) << "the wheels' music has ended";
}

TEST_F(Wheels, PrizesHeldThroughTheStartLeftByACloseOrAKillDropAtTheNextStartOnce) {
    const auto onTable = [] {
        Tally tally;
        // Counts every piece, the plain ones under the empty name, so the comparison below also
        // shows that nothing but the prizes lies there.
        for (const CoinScript* piece : _Pool.ingameCoins)
            ++tally[prizeName(*piece)];
        return tally;
    };
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        bootOnANewDay(proSpinCost());
        rig(_Dailyspinner.dailySpinnerCounterTable, 6);
        rig(_Prospinner.proSpinnerCounterTable, 7);
        const int silver = _Dailyspinner.dailySpinnerCounterTable[6].experiencia;
        const int surgeDroppers = _Prospinner.proSpinnerCounterTable[7].experiencia;
        spin(*_Dailyspinner.csc);
        wait(2.5);
        click(pay);
        spin(*_Prospinner.csc);
        ASSERT_EQ(_Prospinner.csc->actionesGuardadasProSpinnerGame.size(), size_t(surgeDroppers));
        killed ? kill() : quit();

        start();
        wait(5);
        EXPECT_EQ(onTable(), (Tally{{"silver", silver}, {"Surge dropper", surgeDroppers}}));
        quit();
        start();
        wait(1);
        // Some pieces may have been pushed off since, so those won and lost are added to those
        // still lying. Prizes dropped a second time would double the sum.
        EXPECT_EQ(state().pieces + state().won + state().lost, silver + surgeDroppers) << "once";
        quit();
        // The second round must not begin with the pieces of the first.
        saveNoTable();
    }
}

TEST_F(Wheels, ALevelWonUnderTheDailySpinnerWaitsUntilTheProSpinnerHasGone) {
    saveAboutToReach(6);
    save({{"dailySpinnerHoy", "d1m1"}, {"tipsBank", proSpinCost()}});
    boot();
    waitUntil([this] { return state().view == "dailySpinner"; });
    // As when a piece that was falling at the start lands in the tray.
    machine().CheckLevelUp(1);
    spin(*_Dailyspinner.csc);
    waitUntil([this] { return canClick(pay); });
    // Long enough for a level window that does not wait its turn to show itself over the offer.
    wait(5);
    EXPECT_FALSE(canClick("levelUpPanelButton"));
    click(leave);
    waitUntil([this] { return canClick("levelUpPanelButton"); });
    EXPECT_EQ(state().view, "machine");
}

TEST_F(Wheels, ALevelWonAsTheSessionBeginsWaitsUntilTheProSpinnerHasGone) {
    saveAboutToReach(6);
    save({{"tipsBank", proSpinCost()}});
    boot();
    // The level can only be raised once the saved progress has been loaded; before that there is
    // nothing to add to.
    waitUntil([] { return Estatica.b_YaCargoPlayerPrefs; });
    // As when a piece that was falling at a kill lands in the tray before the start has brought the wheel.
    machine().CheckLevelUp(1);
    click(pay);
    spin(*_Prospinner.csc);
    waitUntil([this] { return canClick("levelUpPanelButton"); }, 10);
    EXPECT_EQ(state().view, "machine");
    click("levelUpPanelButton");
    // The window leads on to a menu button, which must be there to be tapped.
    click("menuCollectionButton");
}

TEST_F(Wheels, TheDailySpinnerComesOnceADayAndOneTipShortSkipsTheProSpinner) {
    // One Tip below the price: after the daily wheel the machine must come back without an offer
    // that could not be paid.
    bootOnANewDay(proSpinCost() - 1);
    spin(*_Dailyspinner.csc);
    waitUntilFree(10);
    quit();
    start();
    // The day was stored by the first session, so a second start on the same day goes straight to
    // the machine.
    EXPECT_EQ(state().view, "machine");
}

TEST_F(Wheels, TooFewTipsOpenTheShopAndComingBackWithoutAnyKeepsTheOfferUp) {
    const int tips = proSpinCost() - 1;
    saveVeteran(5, {{"tipsBank", tips}});
    start();
    click("gameCollectionButton");
    click("proSpinnerButton");
    click(pay);
    // Leaves the shop with nothing bought. The offer has to stand there again with the game still
    // paused, or the player would be stuck between the two.
    click("botonAtras");
    waitUntil([this] { return canClick(pay); });
    EXPECT_EQ(state().tips, tips);
    EXPECT_TRUE(state().paused);
    EXPECT_FALSE(canClick("gameCollectionButton"));
    click(leave);
    waitUntilFree(3);
}

TEST_F(Wheels, TheDailySpinnerGreetsFirstAndBringsItsOverlayWithTheSwipe) {
    bootOnANewDay(0);
    target("wheel");
    EXPECT_TRUE(sees("A GIFT FOR YOU"));
    EXPECT_FALSE(sees("DAILY SPIN"));
    swipe();
    EXPECT_TRUE(sees("DAILY SPIN"));
    // The greeting turns over into the overlay's title.
    wait(0.25);
    EXPECT_FALSE(sees("A GIFT FOR YOU"));
    EXPECT_TRUE(sees("DAILY SPIN"));
}

TEST_F(Wheels, APrizeStandsAsLongAsTheLandingTookAndTheSpinnersLastSegmentKeepsItsOwnLabel) {
    configure(R"({"_SPIN_VIDEO_ADD_LIMIT": 0})");
    saveVeteran(5, {{"tipsBank", 20}});
    start();
    // Changed before the wheel opens, because the labels are checked as it comes up. Segment 6
    // must follow its row and show 8, while segment 7 keeps the amount of a freshly built Spinner
    // and ignores the 9.
    _Spinner.spinnerCounterTable[6].experiencia = 8;
    _Spinner.spinnerCounterTable[7].experiencia = 9;
    machine().ActivateSpinner();
    target("wheel");
    const WheelModel& spinner = machine().spinnerSystem->model();
    EXPECT_EQ(spinner.textosSpinner[6]->text, "8");
    EXPECT_EQ(spinner.textosSpinner[7]->text, std::to_string(Spinner{}.spinnerCounterTable[7].experiencia));
    spin(*machine().spinnerSystem);
    waitUntilFree(10);

    rig(_Prospinner.proSpinnerCounterTable, 1);
    const std::string paid = "+" + std::to_string(_Prospinner.proSpinnerCounterTable[1].experiencia);
    click("gameCollectionButton");
    click("proSpinnerButton");
    click(pay);
    spin(*_Prospinner.csc);
    EXPECT_TRUE(sees(paid));
    // The prize is still up one second before the row's animationTime has passed again, and gone
    // when it has; only then can the next spin be paid.
    wait(_Prospinner.proSpinnerCounterTable[1].animationTime - 1);
    EXPECT_TRUE(sees(paid));
    wait(1);
    EXPECT_FALSE(sees(paid));
    EXPECT_TRUE(canClick(pay));
}

TEST_F(Wheels, OnlyALongSwipeThatStartsOnTheWheelSpinsIt) {
    bootOnANewDay(0);
    const Vec2 wheel = target("wheel");
    // On the wheel but only 0.05 long; the next one is long enough but begins off the wheel.
    // Neither may count.
    drag(wheel, wheel + Vec2(0.05f, 0));
    drag({0.1f, 0.85f}, wheel + Vec2(0.3f, 0));
    EXPECT_FALSE(_Dailyspinner.csc->spinnerSwipeado);
    drag(wheel, {0.02f, 0.95f});
    EXPECT_TRUE(_Dailyspinner.csc->spinnerSwipeado);
}

TEST_F(Wheels, FranticTapsAndSwipesPayOneSpin) {
    startWithoutVideos();
    emptyTable();
    rig(_Spinner.spinnerCounterTable, 6);
    const int tips = state().tips;
    // Asked for twice in a row, yet the checks at the end allow for one payment and no spin left
    // over.
    machine().ActivateSpinner();
    machine().ActivateSpinner();
    waitUntil([this] { return state().view == "spinner"; });
    // Keeps swiping until the wheel has gone, at most 400 times. Rounds 0, 60, 120 and so on also
    // send the game to the background, which must not restart or repeat the spin.
    for (int round = 0; round < 400 && state().view == "spinner"; ++round) {
        drag({0.5f, 0.5f}, {0.8f, 0.6f});
        if (round % 60 == 0)
            player().background(1);
    }
    waitUntilFree(3);
    // Row 6 pays Tips. The table was emptied beforehand so that no other Tips can come in.
    EXPECT_EQ(state().tips, tips + _Spinner.spinnerCounterTable[6].experiencia);
    EXPECT_EQ(machine().spinnerCounter, 0);
}

TEST_F(Wheels, TheSpinnerWaitsForALevelUpAndLeavesWhenItsOfferRunsOut) {
    saveVeteran(5);
    start();
    emptyTable();
    Estatica.b_pauseDeLevelUp = true;
    machine().ActivateSpinner();
    wait(2.5);
    EXPECT_EQ(state().view, "machine");
    Estatica.b_pauseDeLevelUp = false;

    spin(*machine().spinnerSystem);
    waitUntil([this] { return canClick("botonNegarSpinner"); });
    // The offer is still up after 4.5 seconds and must be gone within the next 2.5. Letting it run
    // out counts no video.
    wait(4.5);
    EXPECT_EQ(state().view, "spinner");
    waitUntilFree(2.5);
    EXPECT_EQ(Estatica.videosVistosSpinnerHoy, 0);
}

} // namespace
} // namespace brinkfall
