/*
 * Plays the machine on its real physics and holds the results to ranges instead of exact values.
 * play() taps between two x positions until its condition holds or its time is up, and returns the
 * seconds it took. SameTable goes further: it records the poses of a settled table and lays them
 * out again before each treatment, so that two outcomes differ by the treatment alone.
 */
#include "game/charms/charms.h"
#include "game/levels/big_tip.h"
#include "support/table_rig.h"

// How the machine plays and pays, on the real physics.

namespace brinkfall {
namespace {

using testing::AllOf, testing::Gt, testing::Lt;

using TablePlay = TableRig;

class NewPlayer : public TableRig, public testing::WithParamInterface<int> {};

TEST_P(NewPlayer, WinsSoonAndEarnsTheFirstLevelWithoutRunningOut) {
    // Set before open(), so that the game starts with this seed.
    options.seed = GetParam();
    open(0);
    const int expAtStart = machine().totalExp;
    const auto exp = [&] { return machine().totalExp - expAtStart; };
    // A result below 15 means that the condition ended the play, so something was won in time.
    EXPECT_LT(play(15, 4, 7, [] { return won() > 0; }), 15);
    // An empty bank ends the play too, and the check below then fails if the 40 points were not
    // reached.
    play(120, 4, 7, [&] { return exp() >= 40 || _Bank.counterBank == 0; });
    EXPECT_GE(exp(), 40);
}

// Range() leaves out its end, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayer, testing::Range(1, 11));

TEST_F(TablePlay, ASettledTablePaysMostOfWhatLeavesItAndTipsBigNowAndThen) {
    open();
    fillTable();
    const int wonBefore = won();
    const int lostBefore = lost();
    int longestRun = 0;
    // The condition serves as an observer: it notes the longest run as play goes on and returns
    // false, so the full 120 seconds are played.
    play(120, 4, 7, [&] {
        longestRun = std::max(longestRun, machine().tipContinuo);
        return false;
    });
    const float paid = float(won() - wonBefore);
    // Counted from after the filling, which may win and lose pieces itself. With 80 won and 20
    // lost the share is 0.8.
    const float share = paid / (paid + float(lost() - lostBefore));
    RecordProperty("trayShare", fmt::format("{:.3f}", share));
    EXPECT_NEAR(share, 0.8f, 0.1f) << "the tray took " << share * 100 << " % of what left the table";
    EXPECT_GE(longestRun, _Bigtip._NUMBER_BIG_TIP);
}

TEST_F(TablePlay, PiecesAtRestAreStill) {
    open();
    fillTable();
    // With the pusher held, the first 5 seconds let the heap settle. The next 5 may move a piece
    // by less than 0.002.
    machine().pusher.paused = true;
    run(5);
    std::map<const CoinScript*, Vec3> before;
    for (const CoinScript* piece : _Pool.ingameCoins)
        if (const Vec3 at = piece->position(); at.z < table::brinkZ - 0.4f && std::abs(at.x - table::middleX) < 1)
            before[piece] = at; // Those at the edges may still teeter.
    run(5);
    for (const auto& [piece, position] : before)
        EXPECT_LT(glm::distance(piece->position(), position), 0.002f);
}

TEST_F(TablePlay, NothingJamsOrEscapesUnderEveryPieceAndBoosterAtOnce) {
    open();
    _Bank.counterBank = 1000;
    _Charm.cascadeCounterEffectBonus = 14;
    for (int round = 0; round < 6; ++round) {
        // Walls and bouncer take turns because the bouncer ends the walls' run.
        round % 2 ? machine().AparecerWall() : machine().AparecerBouncer();
        machine().AparecerLongPusher();
        machine().AparecerCascada();
        machine().AparecerGiant();
        machine().AparecerRandomCharm();
        _Drop.SoltarMartilloRandom();
        _Drop.SoltarSpecialCounter(_Bigtip.meta[4]);
        play(4);
        machine().coinVerifier.Shake(3);
        play(4);
    }
    EXPECT_LT(inPlay(), 170);
}

TEST_F(TablePlay, NoCounterStaysOnThePinsOrRampsEvenBeforeThePinsWork) {
    openEmpty(0);
    for (const float x : {0.f, table::stripPins[0].x, table::stripPins[1].x, table::middleX, 9.f})
        for (int i = 0; i < 6; ++i) {
            _Drop.Soltar({x, 0, 0}, CounterDrop::Tap);
            // The first three Counters drop at the same moment and can wedge against each other;
            // the rest follow 0.4 seconds apart.
            run(i < 2 ? 0 : 0.4f);
        }
    run(3);
    // Counter radius plus scaled pin radius: at this height a Counter standing on its edge just
    // touches the top of the pin, the likeliest place to stay balanced.
    const float perched = table::counterSize.radius + table::pinSize.radius * _Pinlighter._PIN_SCALE;
    _Pool.GetFreeCoin()->enter(table::stripPins[1] + Vec3(0, perched, 0), noRotation);
    run(5);
    for (const CoinScript* piece : _Pool.ingameCoins)
        EXPECT_LT(piece->position().y, 1.6f);
}

TEST_F(TablePlay, TappingOverAStripFillsItInAMinuteOrTwo) {
    openEmpty();
    _Bank.counterBank = 100'000;
    // Only the board matters here, and an empty table is quick.
    machine().physicalTable->bodies.world.addZone({0, 0, -1}, {10, table::chuteToeY + 0.3f, 5}).onEnter =
        [](Body& body) {
            _Pool.Reincorporar(*pieceOf(body));
            pieceOf(body)->Destruir();
        };
    constexpr int fills = 20;
    for (const auto& [strip, minX, maxX] : {std::tuple{1, 4.f, 5.45f}, {2, 5.55f, 7.f}}) {
        const PinScript& pin = machine().pinsOf(strip).front();
        float seconds = 0;
        for (int i = 0; i < fills; ++i) {
            seconds += play(600, minX, maxX, [&] { return pin.b_EfectoRandomPin; });
            // Gives the strip's effect time to end. A flag still up would stop the next play at
            // once and count a fill of no length.
            run(3);
        }
        EXPECT_THAT(seconds / fills, AllOf(Gt(50), Lt(130))) << "strip " << strip;
    }
}

/// Plays the same settled table again under different treatments.
class SameTable : public TableRig {
protected:
    void SetUp() override {
        open();
        fillTable();
        run(3.2f - machine().pusher.timeTracker / _Dozer._PUSHER_VELOCITY + 3.2f); // To the back of a stroke.
        // Only the pose is kept, not the kind, so plain Counters alone are recorded.
        for (const CoinScript* piece : _Pool.ingameCoins)
            if (piece->normalCoin())
                poses_.emplace_back(piece->position(), piece->rb.rotation());
    }

    /// What is won and lost in `seconds` after the treatment.
    std::pair<int, int> outcome(const Action& treatment, float seconds) {
        // Loops over a copy, so giving pieces back can change ingameCoins without upsetting the
        // loop.
        for (CoinScript* piece : PiecePool::Pieces(_Pool.ingameCoins)) {
            _Pool.Reincorporar(*piece);
            piece->Destruir();
        }
        // Timed work left by the previous treatment must not run into this one.
        jobs().killAll();
        // Out of reach, so no big tip adds pieces in the middle of a measurement.
        _Bigtip._NUMBER_BIG_TIP = 1000;
        machine().pusher.Reset();
        machine().pusher.cicled = false;
        run(fixedStep);
        for (const auto& [position, rotation] : poses_)
            _Pool.GetFreeCoin()->enter(position, rotation);
        run(fixedStep);
        // Read before the treatment, which may tip pieces at once.
        const auto [wonBefore, lostBefore] = std::pair(won(), lost());
        treatment();
        run(seconds);
        return {won() - wonBefore, lost() - lostBefore};
    }

private:
    std::vector<std::pair<Vec3, Quat>> poses_;
};

TEST_F(SameTable, EachStrengthOfShakeMovesItClearlyMoreAndAFullOneTips) {
    machine().pusher.paused = true;
    // Stands in for a shake before the first: strength 1 has to slide the pieces more than 0.0075
    // on average, and each later strength more than 1.5 times the one before.
    float weaker = 0.005f;
    int tipped = 0;
    for (int strength = 1; strength <= 3; ++strength) {
        std::map<const CoinScript*, float> startZ;
        const auto shake = [&] {
            for (const CoinScript* piece : _Pool.ingameCoins)
                startZ[piece] = piece->position().z;
            machine().coinVerifier.Shake(strength);
        };
        tipped = outcome(shake, 2).first;
        float slide = 0;
        // Averages over the pieces still on the table; those that were tipped show in the other
        // result.
        for (const CoinScript* piece : _Pool.ingameCoins)
            slide += (piece->position().z - startZ[piece]) / float(inPlay());
        EXPECT_GT(slide, 1.5f * weaker) << "strength " << strength;
        weaker = slide;
    }
    EXPECT_GT(tipped, 0);
}

TEST_F(SameTable, ABulldozerPaysFarMoreThanPlainStrokes) {
    const int plain = outcome([] {}, 16).first;
    const int bulldozed = outcome([] { machine().AparecerLongPusher(); }, 16).first;
    EXPECT_GT(bulldozed, plain + 12);
}

TEST_F(SameTable, AGiantCounterShakesItOnLanding) {
    machine().pusher.paused = true;
    EXPECT_GT(outcome([] { machine().AparecerGiant(); }, 3).first, outcome([] {}, 3).first);
}

TEST_F(TablePlay, NothingIsLostWhileTheWallsAreUp) {
    open();
    fillTable();
    _Wall._WALL_BOOST_TIME = 60;
    machine().AparecerWall();
    // Lets the walls rise before the counts are taken. Together with the 40 seconds of play this
    // stays within the 60 set above.
    run(2.5f);
    const auto [wonBefore, lostBefore] = std::pair(won(), lost());
    machine().AparecerLongPusher();
    machine().AparecerCascada();
    play(40);
    EXPECT_EQ(lost(), lostBefore);
    EXPECT_GT(won(), wonBefore + 40);
}

TEST_F(TablePlay, BouncerPostsThrowACounterBack) {
    openEmpty();
    machine().AparecerBouncer();
    run(2);
    for (const float side : {-1.f, 1.f}) {
        CoinScript& counter = layCounter({table::middleX + side * 0.95f, 1.03f, table::postCentre.z});
        counter.rb.setVelocity({side * 0.9f, 0, 0});
        run(2);
        // Multiplying by side turns both directions into a distance outwards, so one check serves
        // both posts. The Counter starts at 0.95 moving out and has to end nearer the middle.
        EXPECT_LT(side * (counter.position().x - table::middleX), 0.95f);
    }
    EXPECT_EQ(lost(), 0);
}

} // namespace
} // namespace brinkfall
