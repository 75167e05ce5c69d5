/*
 * Checks what a piece is worth once it leaves the table. Most tests drop a piece and hand it
 * straight to DestroyCoin() as if it had reached the front, which leaves physics out; the first
 * lets pieces fall by themselves. Banks and shake charge are zeroed before each test, while
 * experience is measured as a difference from a remembered start.
 */
#include "game/boosters/booster_inventory.h"
#include "game/challenge/challenge.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/level_rewards.h"
#include "game/piggy_banks/hammers.h"
#include "support/table_rig.h"

namespace brinkfall {
namespace {

class Scoring : public TableRig {
protected:
    void SetUp() override {
        openEmpty();
        zeroBanks();
    }

    void zeroBanks() {
        _Bank.counterBank = _Bank.tipsBank = 0;
        machine().actualCountShake = 0;
        // totalExp keeps its value and only the base moves, so exp() gives what was earned since
        // the last call of zeroBanks().
        expAtStart_ = machine().totalExp;
    }

    int exp() const { return machine().totalExp - expAtStart_; }
    // Acts on the piece dropped last, so it must follow a drop directly.
    static void tipNewest() { machine().DestroyCoin(newest(), CoinCollector::Frente); }

    static void tipCounters(int count) {
        for (int i = 0; i < count; ++i) {
            _Drop.SoltarCounter();
            tipNewest();
        }
    }

private:
    int expAtStart_ = 0;
};

TEST_F(Scoring, TheTrayPaysAndTheGuttersDoNot) {
    // At x 4 and 7 the Counters go down the sides and pay nothing. At 5 and 6, further forward,
    // they reach the tray.
    layCounter({4, 1, 3});
    layCounter({7, 1, 3});
    run(1);
    EXPECT_EQ(lost(), 2);
    EXPECT_EQ(_Bank.counterBank, 0);

    layCounter({5, 1, 3.7f});
    layCounter({6, 1, 3.7f}).TransformToSilverCounter();
    run(1);
    EXPECT_EQ(_Bank.counterBank, 1 + 2);
    EXPECT_EQ(exp(), 1 + 2);
    // A plain Counter adds 1 unit of charge and a silver one 3, each unit worth 1.2, which makes
    // 4.8 here.
    EXPECT_NEAR(machine().actualCountShake, (1 + 3) * 1.2f, 0.001f);
    EXPECT_EQ(inPlay(), 0);
    EXPECT_EQ(_Challenge.todayTipedCounters, 0) << "the challenge is still locked";
}

class ScoringForTheChallenge : public Scoring {
protected:
    // Replaces the base SetUp() instead of calling it, since the table has to be opened at the
    // level that unlocks the challenge.
    void SetUp() override {
        openEmpty(challengeUnlockLevel);
        zeroBanks();
    }
};

TEST_F(ScoringForTheChallenge, ACounterCountsAtOnceAndACharmOrHammerOnceItsToastIsSeen) {
    tipCounters(2);
    EXPECT_EQ(_Challenge.todayTipedCounters, 2);
    _Drop.SoltarCharmNoGUI(3, CharmColor::Blue);
    tipNewest();
    _Drop.SoltarMartilloRandom();
    tipNewest();
    EXPECT_EQ(_Challenge.todayCharmsCollected + _Challenge.todayMartillosCapturados, 0);
    run(2);
    EXPECT_EQ(_Challenge.todayCharmsCollected, 1);
    EXPECT_EQ(_Challenge.todayMartillosCapturados, 1);
}

TEST_F(Scoring, SpecialCountersPayTheirRowAndTheCharmBonuses) {
    struct Case {
        SpecialCounterKind kind;
        int counters, exp, tips;
        std::optional<BoosterKind> booster;
    };
    using enum SpecialCounterKind;
    // Both bonuses carry a fraction, while the amounts paid below are whole numbers.
    _Charm.crtSpecialCounterBonus = 1.5f;
    _Charm.xpSpecialCounterRewardBonus = 2.9f;
    // Only the first entry names its type; the list takes its element type from that one, and the
    // other braces convert to it.
    for (const Case& c : {Case{Xp10, 3, 12, 0},
                          {Tip, 1, 2, 1},
                          {Hammer, 1, 2, 0},
                          {Walls, 2, 4, 0, BoosterKind::Walls},
                          {Surge, 2, 4, 0, BoosterKind::SurgeCounter},
                          {Bouncer, 2, 4, 0, BoosterKind::Bouncer},
                          {Cascade, 2, 4, 0, BoosterKind::Cascade},
                          {Bulldozer, 3, 4, 0, BoosterKind::Bulldozer}}) {
        SCOPED_TRACE(_Levelup.row(c.kind).nombre);
        zeroBanks();
        // A kind without a booster watches the RareCharm stock instead, which then has to stay at
        // 0. The reference shows the stock as it is after the tip.
        int& stock = _Booster.GetInventarioBooster(c.booster.value_or(BoosterKind::RareCharm)).cantidad;
        stock = 0;
        _Drop.SoltarSpecialCounter(_Levelup.row(c.kind));
        tipNewest();
        EXPECT_EQ(std::tuple(_Bank.counterBank, exp(), _Bank.tipsBank), std::tuple(c.counters, c.exp, c.tips));
        EXPECT_EQ(stock, c.booster ? 1 : 0);
    }
}

TEST_F(Scoring, CharmsAndHammersJoinTheirCollections) {
    // Adds up every family and colour, because the charm that comes out of a mystery box is not
    // known beforehand.
    const auto charmsOwned = [] {
        int owned = 0;
        for (const CharmLevel& family : _Charm.actualCharmsLevel)
            for (const int count : family.color)
                owned += count;
        return owned;
    };
    _Drop.SoltarCharmNoGUI(3, CharmColor::Pink);
    tipNewest();
    // Charm ids count from 1 and the families from 0, so charm 3 is found at index 2.
    EXPECT_EQ(_Charm.actualCharmsLevel[2].color[indexOf(CharmColor::Pink)], 1);

    machine().CollectSpecialCounter(SpecialCounterKind::MysteryBox);
    ASSERT_EQ(newest().charmActivado, mysteryBoxCharmId);
    tipNewest();
    EXPECT_EQ(charmsOwned(), 2);

    _Drop.SoltarMartilloRandom();
    // The colour is read while the hammer is still in play. The reference follows the stock, and
    // the copy below keeps the old count.
    const int& hammers = _Martillos.coloresMartillosDinamico[indexOf(*newest().martilloActivado)];
    const int before = hammers;
    tipNewest();
    EXPECT_EQ(hammers, before + 1);
}

TEST_F(Scoring, TheGutterBonusSavesACharmButNeverTheMysteryBox) {
    // At 100 the bonus saves every charm it applies to, so the mystery box is lost because of what
    // it is and not by chance.
    _Charm.chanceSaveCharmFromGutterBonus = 100;
    _Drop.SoltarCharmNoGUI(mysteryBoxCharmId, CharmColor::Blue);
    machine().DestroyCoin(newest(), CoinCollector::Lado);
    EXPECT_EQ(inPlay(), 0);

    _Drop.SoltarCharmNoGUI(4, CharmColor::Green);
    machine().DestroyCoin(newest(), CoinCollector::Lado);
    ASSERT_EQ(inPlay(), 1);
    EXPECT_EQ(newest().charmActivado, 4);
    EXPECT_EQ(newest().charmColor, CharmColor::Green);
}

TEST_F(Scoring, AShortRunIsCheeredAndALongOneIsOneBigTip) {
    machine().monedasLanzadas = 1; // The player has dropped a Counter.
    tipCounters(3);
    // Long enough to end the run of 3. Were it still open, the next 7 would make 10 and set off
    // the big tip, which comes at the 8th Counter.
    run(1.3f);
    EXPECT_TRUE(canvas().counters[2]->animation.isPlaying());
    tipCounters(7);
    EXPECT_FALSE(canvas().slotsMensajes[0].animacion);
    tipCounters(1);
    EXPECT_TRUE(canvas().slotsMensajes[0].animacion) << "the big tip's toast";
    tipCounters(9);
    run(1.3f);
    EXPECT_LE(inPlay(), 1) << "one reward for the whole run";
}

TEST_F(Scoring, TheBanksDoNotOverflowAndOnlyTipsCanBeTakenAway) {
    _Bank.counterBank = INT_MAX - 1;
    // The bank stops at INT_MAX instead of wrapping, and the negative amount after it is ignored.
    // Tips accept one: 10 - 3 = 7.
    machine().AddCounters(5);
    machine().AddCounters(-5);
    machine().AddTips(10);
    machine().AddTips(-3);
    EXPECT_EQ(_Bank.counterBank, INT_MAX);
    EXPECT_EQ(_Bank.tipsBank, 7);
}

TEST_F(Scoring, TheShakeButtonSpendsTheWholeChargeFromAThirdOn) {
    // A charge of 9.8 is below the first stage, so pressing leaves it alone. At 9.9 the stage is 1
    // and the whole charge goes.
    for (const auto& [charge, stage] : {std::pair{9.8f, 0}, {9.9f, 1}, {19.8f, 2}, {29.7f, 0}, {30.f, 3}}) {
        machine().actualCountShake = charge;
        EXPECT_EQ(machine().shakeStage(), stage) << charge;
        machine().ActivateShakeBar();
        EXPECT_EQ(machine().actualCountShake, stage ? 0 : charge);
    }
    // 26 units at 1.2 each would be 31.2, so the bar stops at 30. During a level-up pause the
    // button then spends nothing.
    machine().LoadShakeBar(26);
    Estatica.b_pauseDeLevelUp = true;
    machine().ActivateShakeBar();
    EXPECT_EQ(machine().actualCountShake, 30);
}

} // namespace
} // namespace brinkfall
