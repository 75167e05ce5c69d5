/*
 * Plays through level-ups: what the window offers, what falls once it is left, and what a close or
 * a kill in between leaves for the next start. Most tests first weight the draw so that the
 * rewards are known, then load a save just short of a level and play until its window can be left.
 * What was paid is counted in two ways: by the special counters and hammers lying on the table, or
 * by every piece seen so far, including those already gone from it. The weights are configured
 * before the game starts.
 */
#include "game/boosters/booster_inventory_panel.h"
#include "game/boosters/booster_shelf.h"
#include "game/cards/cards.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_rewards.h"
#include "game/machine/coin_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/estatica.h"
#include "game/state/progress.h"
#include "game/state/tuning.h"
#include "support/journey.h"

#include <map>
#include <nlohmann/json.hpp>

namespace brinkfall {
namespace {

class LevelUpJourney : public Journey {
protected:
    /// Every draw gives this kind, three times.
    void rigRewards(SpecialCounterKind kind) {
        nlohmann::json values{{"_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER", 3}};
        // The chosen row weighs 1 and the others 0, so a draw can only land on it. The loop stops
        // before Card, so passing Card or a later kind would leave every weight at 0.
        for (int row = 0; row < indexOf(SpecialCounterKind::Card); ++row)
            values["_LEVEL_UP_" + std::to_string(row) + "_WEIGHTING"] = int(row == indexOf(kind));
        configure(values.dump());
    }

    /// Starts one point of experience short of a level index, and plays until its window can be left.
    void playUpTo(int level, bool boughtAllBoosters = false) {
        saveAboutToReach(level);
        // With every booster bought, no unlock is presented after the window, and Continue leads
        // straight to the machine.
        save({{"b_ComproDesbloqueoBoosters", int(boughtAllBoosters)}});
        start();
        waitUntil([this] { return canClick("levelUpPanelButton"); });
        wait(0.5);
    }

    // Pieces that have since been won or lost still count, so the difference between two readings
    // is what was dropped in between.
    int piecesEverSeen() const { return state().pieces + state().won + state().lost; }
};

TEST_F(LevelUpJourney, TheLevelThatUnlocksCardsAwardsTheFirstOne) {
    rigRewards(SpecialCounterKind::Counter);
    playUpTo(3);
    EXPECT_FALSE(_Cartas.hasUnseenCard());
    click("levelUpPanelButton");
    // This level also unlocks the walls, and their presentation has to be left before the machine
    // is free and the card arrives.
    click("wallsButton");
    waitUntilFree();
    waitUntil([] { return _Cartas.hasUnseenCard(0); });
    waitUntil([this] { return sees("new card!"); }, 1);
}

// A level that unlocks a booster, and the button that leads on from its presentation.
struct BoosterLevel {
    int level;
    const char* button;
};

class BoosterLevelJourney : public LevelUpJourney, public testing::WithParamInterface<BoosterLevel> {
protected:
    // Only plain counters are drawn, so no experience piece or side game can disturb the level
    // checks.
    void SetUp() override { rigRewards(SpecialCounterKind::Counter); }
};

TEST_P(BoosterLevelJourney, PresentsTheBoosterAndLeadsBackToTheMachine) {
    const auto [level, button] = GetParam();
    playUpTo(level);
    EXPECT_TRUE(sees("Unlocked"));
    click("levelUpPanelButton");
    // Level 1 brings the first booster, so the inventory has to be opened and its two pages of
    // explanation clicked through. The surge slot must already be unlocked beneath both.
    if (level == 1) {
        click("boosterInvertoryButton");
        const BoosterSlot& surge = (*_CanvasBoosterInventory.csc->shelf)[BoosterKind::SurgeCounter];
        for (const char* page : {"You have unlocked Boosters!", "Surge Counters are BIG"}) {
            waitUntil([&] { return sees(page); }, 3);
            EXPECT_FALSE(surge.lock.active) << "no padlock under " << page;
            click("botonPanelinfo");
        }
    }
    waitUntil([&] { return canClick(button); });
    // The booster's own button must be the only way on from the presentation.
    EXPECT_EQ(player().buttons().size(), 1u);
    click(button);
    waitUntilFree(2);
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(state().level, level);
    click("boosterInvertoryButton");
    click("backButton");
    quit();
    // Seven kinds, all at zero: the presented booster was not left in stock.
    EXPECT_EQ(saved("inventarioBoostersData"), StoredValue("0,0,0,0,0,0,0"));
}

TEST_P(BoosterLevelJourney, GoesStraightBackOnceAllBoostersWereBought) {
    playUpTo(GetParam().level, true);
    EXPECT_FALSE(sees("Unlocked"));
    click("levelUpPanelButton");
    waitUntilFree(2);
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(state().level, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Each, BoosterLevelJourney,
                         testing::Values(BoosterLevel{1, "surgeCounterButton"}, BoosterLevel{3, "wallsButton"},
                                         BoosterLevel{7, "cascadeButton"}, BoosterLevel{10, "rareCharmButton"},
                                         BoosterLevel{15, "bouncerButton"}, BoosterLevel{21, "bulldozerButton"},
                                         BoosterLevel{27, "bulldozerWallsButton"}),
                         [](const auto& each) { return "Level" + std::to_string(each.param.level); });

TEST_F(LevelUpJourney, TheRewardsFallOnceHoweverOftenContinueIsTapped) {
    rigRewards(SpecialCounterKind::Xp10);
    playUpTo(13);
    EXPECT_TRUE(sees("Adds 10 XP"));
    const int before = piecesEverSeen();
    // The level counts up only after Continue: the window for 13 is open while the state still
    // says 12.
    EXPECT_EQ(state().level, 12);
    for (int taps = 0; taps < 3; ++taps)
        player().click("levelUpPanelButton");
    wait(4.5);
    EXPECT_EQ(state().level, 13);
    // Three draws come to six pieces, two for each, however many taps there were. A second payout
    // would make it 12.
    EXPECT_EQ(piecesEverSeen() - before, 6);
}

TEST_F(LevelUpJourney, AWatchedVideoPaysTheRewardsAgainOnce) {
    rigRewards(SpecialCounterKind::Xp10);
    playUpTo(13);
    const int before = piecesEverSeen();
    click("dobleRewardButton");
    wait(7);
    click("adClose");
    waitUntil([this] { return sees("Double reward!"); });
    waitUntil([this] { return canClick("levelUpPanelButton"); });
    // The window shows the doubled amount before anything falls, and its offer is gone, so the
    // rewards cannot be doubled twice.
    EXPECT_THAT(player().texts(), testing::Contains("12"));
    EXPECT_FALSE(canClick("dobleRewardButton"));
    click("levelUpPanelButton");
    wait(7);
    EXPECT_EQ(piecesEverSeen() - before, 12);
}

using Tally = std::map<std::string_view, int>;

/// The special counters and hammers on the table.
Tally onTable() {
    // A kind with no piece on the table gets no entry, so an empty tally means that none of them
    // lies there. Other pieces are left out.
    Tally tally;
    for (const CoinScript* piece : _Pool.ingameCoins)
        if (piece->specialCounter())
            ++tally[_Levelup.row(*piece->specialCounterActivado).nombre];
        else if (piece->b_martillo())
            ++tally["hammer"];
    return tally;
}

TEST_F(LevelUpJourney, RewardsHeldByAnUnlockLeftByACloseOrAKillDropAtTheNextStartOnce) {
    struct Case {
        SpecialCounterKind kind;
        int level;
        bool killed;
        Tally pieces;
    };
    // Levels 3 and 7 both unlock a booster, whose presentation pauses the machine. Three draws
    // give 3 counters, but 15 hammers, as each of those draws is worth five.
    for (const auto& [kind, level, killed, pieces] : {Case{SpecialCounterKind::Counter, 3, true, {{"Counter", 3}}},
                                                      Case{SpecialCounterKind::Hammer, 7, false, {{"hammer", 15}}}}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        rigRewards(kind);
        playUpTo(level);
        click("levelUpPanelButton");
        // The unlock that follows holds the machine, and the rewards with it.
        wait(3);
        ASSERT_TRUE(state().paused);
        EXPECT_EQ(onTable(), Tally{});
        killed ? kill() : quit();

        start();
        wait(8);
        // The level was gained before the cut, although its rewards had not yet fallen.
        EXPECT_EQ(state().level, level);
        EXPECT_EQ(onTable(), pieces);
        // The pieces stay on the table across a close, so a second start must show the same tally;
        // rewards still owed would add to it.
        quit();
        start();
        wait(8);
        EXPECT_EQ(onTable(), pieces) << "once";
        quit();
    }
}

TEST_F(LevelUpJourney, ABigTipsPiecesHeldByAPanelLeftByAKillDropAtTheNextStartOnce) {
    nlohmann::json values{{"_BIG_TIP_MIN_SPECIALCOUNTER", 2}, {"_BIG_TIP_MAX_SPECIALCOUNTER", 2}};
    // Goes by each row's kind, not its position, to give only Surge a weight. With the least and
    // the most both at 2, exactly two pieces are due.
    for (int row = 0; row < int(_Bigtip.meta.size()); ++row)
        values["_LEVEL_UP_" + std::to_string(row) + "_WEIGHTING_BIG_TIP"] =
            int(_Bigtip.meta[size_t(row)].index == SpecialCounterKind::Surge);
    configure(values.dump());
    saveVeteran(5);
    start();
    // The open panel pauses the machine, so the Big Tip's pieces have to wait and are still owed
    // when the kill comes.
    click("boosterInvertoryButton");
    ASSERT_TRUE(state().paused);
    _Bigtip.DropEvent();
    wait(2);
    EXPECT_EQ(onTable(), Tally{});
    kill();

    const Tally pieces{{"Surge dropper", 2}};
    start();
    wait(5);
    EXPECT_EQ(onTable(), pieces);
    quit();
    start();
    wait(5);
    EXPECT_EQ(onTable(), pieces) << "once";
}

TEST_F(LevelUpJourney, AKillAfterAWatchedVideoButBeforeContinueBringsTheDoubledWindowBackAtTheStart) {
    rigRewards(SpecialCounterKind::Walls);
    playUpTo(13);
    click("dobleRewardButton");
    wait(7);
    click("adClose");
    waitUntil([this] { return sees("Double reward!"); });
    waitUntil([this] { return canClick("levelUpPanelButton"); });
    kill();

    boot();
    waitUntil([this] { return canClick("levelUpPanelButton"); });
    // Neither the level nor the pieces were granted before the kill; Continue settles both. Three
    // walls doubled make the 6 shown here and dropped below.
    EXPECT_EQ(state().level, 12);
    EXPECT_EQ(onTable(), Tally{});
    EXPECT_THAT(player().texts(), testing::Contains("6"));
    EXPECT_FALSE(canClick("dobleRewardButton")) << "it was watched";
    click("levelUpPanelButton");
    wait(5);
    EXPECT_EQ(state().level, 13);
    EXPECT_EQ(onTable(), (Tally{{"Wall builder", 6}}));
}

TEST_F(LevelUpJourney, ACellNamesSeveralRewardsInThePlural) {
    rigRewards(SpecialCounterKind::Silver);
    playUpTo(13);
    EXPECT_TRUE(sees("Silver Counters"));
}

TEST_F(LevelUpJourney, RewardsThatOpenASideGameCannotBeDoubled) {
    rigRewards(SpecialCounterKind::DropZones);
    playUpTo(13);
    EXPECT_FALSE(canClick("dobleRewardButton"));
}

TEST_F(LevelUpJourney, TheStorePresentsANewBoosterOnceWithAFreeUse) {
    rigRewards(SpecialCounterKind::Counter);
    playUpTo(3);
    for (const char* button : {"levelUpPanelButton", "wallsButton", "boosterInvertoryButton", "boostStoreButton"})
        click(button);
    const int tips = state().tips;
    waitUntil([this] { return sees("Walls are your friend!"); });
    wait(1);
    click("botonPanelinfo");
    // The first use after the presentation is free: the tips stay as they were, and the game goes
    // straight on.
    click("botonesCompraBoosterGUI[1]");
    EXPECT_EQ(state().tips, tips);
    EXPECT_FALSE(state().paused);

    click("boosterInvertoryButton");
    click("boostStoreButton");
    wait(1);
    // Read afresh, since play since the free use may have changed the tips. This time the full
    // cost is taken.
    const int tipsNow = state().tips;
    click("botonesCompraBoosterGUI[1]");
    EXPECT_EQ(state().tips, tipsNow - Estatica.GetBoostByID(BoosterKind::Walls).cost);
}

TEST_F(LevelUpJourney, WithNothingToDrawTheWindowStillOpensAndCloses) {
    // The bulldozer is not unlocked until level 21, so at level 2 the only kind with a weight
    // cannot be drawn, and the list of rewards stays empty.
    rigRewards(SpecialCounterKind::Bulldozer);
    playUpTo(2);
    EXPECT_TRUE(_Levelup.eventosLevelUp.empty());
    click("levelUpPanelButton");
    EXPECT_EQ(state().level, 2);
}

TEST_F(LevelUpJourney, WithEveryWeightAtZeroALevelUpGivesOnlyItsCardAndABigTipNothing) {
    nlohmann::json values{{"_BIG_TIP_MAX_SPECIALCOUNTER", 3}};
    // The level-up weights run up to Card, the Big Tip's only up to Hammer.
    for (int row = 0; row < indexOf(SpecialCounterKind::Card); ++row) {
        values["_LEVEL_UP_" + std::to_string(row) + "_WEIGHTING"] = 0;
        if (row < indexOf(SpecialCounterKind::Hammer))
            values["_LEVEL_UP_" + std::to_string(row) + "_WEIGHTING_BIG_TIP"] = 0;
    }
    configure(values.dump());
    playUpTo(13);
    // The card is not drawn by weight, so it remains when all the weights are zero.
    EXPECT_THAT(_Levelup.eventosLevelUp,
                testing::ElementsAre(testing::Field(&LevelUpTable::index, SpecialCounterKind::Card)));
    const PlayState before = state();
    click("levelUpPanelButton");
    waitUntilFree();
    waitUntil([] { return _Cartas.hasUnseenCard(); });

    _Bigtip.DropEvent();
    wait(3);
    const PlayState after = state();
    EXPECT_EQ(after.level, 13);
    // The count was taken before Continue, so this covers the level-up and the Big Tip together;
    // the card is no piece on the table and does not add to it.
    EXPECT_EQ(piecesEverSeen(), before.pieces + before.won + before.lost) << "nothing was dropped";
    EXPECT_EQ(after.tips, before.tips);
}

} // namespace
} // namespace brinkfall
