/*
 * Switches boosters and pins on over an empty table and follows them in time. Walls and bouncer
 * run by the second and the bulldozer by strokes, and what is left of each is also kept as owed
 * records until it ends. Many checks sit half a second away from a tick, so that rounding can't
 * decide them.
 */
#include "game/charms/charms.h"
#include "game/state/owed.h"
#include "game/state/tuning.h"
#include "support/table_rig.h"

#include <numeric>

namespace brinkfall {
namespace {

class TablePowers : public TableRig {
protected:
    void SetUp() override { openEmpty(); }

    static float wallTop() {
        // The body's position is its centre, so half the height is added to reach the top edge.
        return machine().physicalTable->bodies.walls[0].body->position().y + table::boosterWall.size().y / 2;
    }

    /// How often the plate goes beyond the far end of a plain stroke.
    int longStrokesIn(int seconds) {
        int strokes = 0;
        for (int step = 0, wasBeyond = false; step < seconds * 60; ++step) {
            run(fixedStep);
            const bool isBeyond = machine().pusher.actualPosition.z > table::plateLimitZ + 0.5f;
            // Counts only the step on which the plate passes the mark: exchange() stores the new
            // state and returns the old one. A plate that stays beyond for many steps counts once,
            // and one already beyond at the first step counts as a stroke.
            strokes += !std::exchange(wasBeyond, isBeyond) && isBeyond;
        }
        return strokes;
    }
};

TEST_F(TablePowers, WallsRiseCountDownAndAreLengthenedByASecondBooster) {
    _Charm.extraWallTime = 2.5f;
    machine().AparecerWall();
    run(5.5f);
    EXPECT_FLOAT_EQ(wallTop(), table::boosterWall.max.y);
    // The bonus of 2.5 lengthens 15 seconds to a whole 17. The first second is counted off at
    // once, so 6 are gone after 5.5.
    EXPECT_EQ(machine().tiempoMurosLeft, 17 - 6);
    machine().AparecerWall();
    // The second booster adds 17 to the 11 left, making 28: the walls still stand after 26.5
    // seconds and are down after 29.5.
    run(26.5f);
    EXPECT_TRUE(machine().b_MurosActivados);
    run(3);
    EXPECT_FALSE(machine().b_MurosActivados);
    EXPECT_LT(wallTop(), table::gutter.max.y);
}

TEST_F(TablePowers, ALastingBoosterIsOwedAsWhatIsLeftOfItsRunUntilTheRunEnds) {
    const auto owedOf = [](BoosterKind kind) {
        std::vector<int> left;
        for (const Owed* run : _Owed.of(OwedKind::Booster))
            if (run->what == indexOf(kind))
                left.push_back(run->amount);
        return left;
    };
    // A run started while one stands keeps a record of its own: together they hold what is left, none more than a run.
    const auto expectOwed = [&](BoosterKind kind, int left, int oneRun) {
        const std::vector<int> runs = owedOf(kind);
        EXPECT_EQ(std::accumulate(runs.begin(), runs.end(), 0), left);
        EXPECT_THAT(runs, testing::Each(testing::Le(oneRun)));
    };
    machine().AparecerWall();
    run(5.5f);
    machine().AparecerWall();
    EXPECT_EQ(machine().tiempoMurosLeft, 2 * 15 - 6);
    // Walls are owed in milliseconds: 24 seconds left are 24,000, split so that no record exceeds
    // 15,000.
    expectOwed(BoosterKind::Walls, machine().tiempoMurosLeft * 1000, 15'000);
    run(2);
    expectOwed(BoosterKind::Walls, machine().tiempoMurosLeft * 1000, 15'000);
    // After 14.5 seconds in all, 15 of the 30 have been counted off. The first run is used up and
    // a single record holds the rest.
    run(7);
    EXPECT_THAT(owedOf(BoosterKind::Walls), testing::ElementsAre(machine().tiempoMurosLeft * 1000));

    machine().AparecerLongPusher();
    machine().AparecerLongPusher();
    // The bulldozer's records count strokes, not milliseconds.
    expectOwed(BoosterKind::Bulldozer, 2 * _Dozer._PUSHER_DOZER_MAX_TIMES, _Dozer._PUSHER_DOZER_MAX_TIMES);
    machine().AparecerBouncer();
    EXPECT_THAT(owedOf(BoosterKind::Walls), testing::IsEmpty()) << "the bouncer ends the walls' run";
    EXPECT_THAT(owedOf(BoosterKind::Bouncer), testing::ElementsAre(15'000));
    run(20);
    expectOwed(BoosterKind::Bulldozer, machine().pusher.strokesLeft(), _Dozer._PUSHER_DOZER_MAX_TIMES);
    EXPECT_LT(machine().pusher.strokesLeft(), 2 * _Dozer._PUSHER_DOZER_MAX_TIMES);
    run(40);
    EXPECT_FALSE(machine().b_DozerActivado);
    EXPECT_THAT(_Owed.records(), testing::IsEmpty());
}

TEST_F(TablePowers, TheBouncerTurnsRisingWallsRoundWhereTheyAre) {
    machine().AparecerWall();
    run(0.8f);
    const float reached = wallTop();
    machine().AparecerBouncer();
    run(0.1f);
    // Between 0.005 and 0.055 below the height reached: the walls turn back from there and neither
    // jump nor rise on.
    EXPECT_NEAR(wallTop(), reached - 0.03f, 0.025f);
    EXPECT_FALSE(machine().b_MurosActivados);
    EXPECT_TRUE(machine().b_BouncerActivado);
}

TEST_F(TablePowers, ABoosterWithNoDurationEndsAndSoDoesACascadeLargerThanItsPoints) {
    _Bouncer._BOUNCER_BOOST_TIME = -20;
    _Charm.cascadeCounterEffectBonus = 20.5f;
    machine().AparecerBouncer();
    machine().AparecerCascada();
    // Read before any step is run, so the whole cascade is dropped at once.
    EXPECT_EQ(inPlay(), 27);
    run(2);
    EXPECT_FALSE(machine().b_BouncerActivado);
}

TEST_F(TablePowers, ABulldozerMakesTwoLongStrokesAndASecondOneOrTheCharmAddsMore) {
    machine().AparecerLongPusher();
    EXPECT_EQ(longStrokesIn(25), 2);
    machine().AparecerLongPusher();
    machine().AparecerLongPusher();
    // The second bulldozer, started while the first stands, brings three long strokes to the first
    // one's two.
    EXPECT_EQ(longStrokesIn(45), 5);
    _Charm.bulldozerExtraPushWeight = 99;
    machine().AparecerLongPusher();
    EXPECT_EQ(longStrokesIn(35), 3);
}

TEST_F(TablePowers, ThreeKnocksLightAPinAndEachKeepsItForHalfAMinute) {
    PinScript& pin = machine().franja2Pins[4];
    pin.knock();
    // Longer than half a minute, so this first knock has lapsed and the pin lights on the third
    // knock of the loop, not on the second.
    run(31);
    for (int knocks = 1; knocks <= 4; ++knocks) {
        pin.knock();
        // Each knock renews the half minute. By the third one 58 seconds have passed since the
        // first, which still counts.
        run(29);
        EXPECT_EQ(pin.ledOn, knocks >= 3);
    }
    EXPECT_EQ(Estatica.superInvokeClaves.size(), 1u);
    run(2);
    EXPECT_EQ(pin.ledTouchFase, 0);
    EXPECT_THAT(machine().franja2Encendidos, testing::IsEmpty());
    EXPECT_THAT(Estatica.superInvokeClaves, testing::IsEmpty());
}

TEST_F(TablePowers, AFullStripPaysCharmsOfItsColourAndGoesDark) {
    _Charm.dropCharmsReductionBonus = 99;
    for (const auto& [strip, color] : {std::pair{1, CharmColor::Green}, {2, CharmColor::Pink}}) {
        machine().colorIndexOf(strip) = 1;
        for (PinScript& pin : machine().pinsOf(strip))
            pin.ActivatePinWithBoost();
        run(4);
        // Each strip drops two charms and those of the first stay on the table, so the count is 2
        // and then 4.
        EXPECT_EQ(inPlay(), 2 * strip);
        EXPECT_EQ(newest().charmColor, color);
        EXPECT_THAT(machine().litPinsOf(strip), testing::IsEmpty());
    }
}

} // namespace
} // namespace brinkfall
