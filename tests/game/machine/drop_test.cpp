/*
 * Exercises the ways pieces get onto the table: owed records, taps, rains, charms and random
 * drops. Spawners take pieces from the free lists of _Pool, and DestroyCoin or the stray check
 * gives them back, so several tests shrink or empty a pool to reach its limits. Owed records are
 * kept in _Owed until _Drop can pay them. The tests open an empty table first, so that inPlay
 * counts just the pieces they dropped.
 */
#include "engine/ui/button.h"
#include "game/challenge/challenge.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/level_rewards.h"
#include "game/machine/cabinet_view.h"
#include "support/captured_warnings.h"
#include "support/table_rig.h"

namespace brinkfall {
namespace {

using testing::ElementsAre;

using Drops = TableRig;

TEST_F(Drops, OwedRecordsArePaidInTurnNeverWhilePausedAndTakenOffAsTheyArePaid) {
    openEmpty();
    const int bank = _Bank.counterBank;
    for (int i = 1; i <= 3; ++i)
        _Drop.owe(Owed{.kind = OwedKind::Counters, .amount = i});
    // The first record is paid inside the call to owe, and the others follow at intervals.
    EXPECT_EQ(_Bank.counterBank, bank + 1);
    run(0.5f);
    // The records are worth 1, 2 and 3. After half a second the first two are paid, 1 + 2 = 3, and
    // the third is still owed when the pause begins.
    EXPECT_EQ(_Bank.counterBank, bank + 3);

    Estatica.pause_physics = true;
    _Drop.owe(OwedPiece::Hammer);
    machine().AparecerCascada();
    run(5);
    EXPECT_EQ(_Bank.counterBank, bank + 3);
    EXPECT_EQ(inPlay(), 0);
    // The Counters record of 3, the hammer and the cascade. None of them may be lost or paid
    // during the pause.
    EXPECT_EQ(_Owed.records().size(), 3U);

    Estatica.pause_physics = false;
    run(2);
    EXPECT_EQ(_Bank.counterBank, bank + 6);
    EXPECT_EQ(inPlay(), 7);
    EXPECT_TRUE(_Owed.records().empty());
}

TEST_F(Drops, AnOwedPieceWaitsWhileAllOfItsKindAreInPlayAndDropsOnceOneLeaves) {
    openEmpty();
    const int bulldozer = indexOf(SpecialCounterKind::Bulldozer);
    // Uses up every free special counter, so the record owed next has no piece to drop.
    while (_Pool.hasFree(PieceKind::SpecialCounter))
        _Drop.SoltarSpecialCounter(_Levelup.row(SpecialCounterKind::Bulldozer));
    const int waiting = _Drop.owe(OwedPiece::SpecialCounter, bulldozer);
    run(2);
    EXPECT_NE(_Owed.find(waiting), nullptr);
    EXPECT_FALSE(_Pool.hasFree(PieceKind::SpecialCounter));

    // Returns one piece to the pool, which lets the waiting record be paid and removed.
    machine().DestroyCoin(newest(), CoinCollector::Lado);
    run(0.5f);
    EXPECT_EQ(_Owed.find(waiting), nullptr);
}

TEST_F(Drops, ATappedCounterEntersTheSlotWithinTheBoardAndClearOfOthers) {
    openEmpty();
    // The slot accepts x from 4 to 7: a tap at 2.5 is moved to 4, one at 9 to 7, and 5.2 stays as
    // it is.
    for (const auto& [tapped, x] : {std::pair{2.5f, 4.f}, {9.f, 7.f}, {5.2f, 5.2f}}) {
        _Drop.Soltar({tapped, 1, 1}, CounterDrop::Tap);
        EXPECT_EQ(newest().position(), Vec3(x, table::EntryA.y, table::EntryA.z));
    }
    // Only 0.05 away from the counter just dropped at 5.2, so the new one has to start more than a
    // counter's diameter higher instead of overlapping it.
    _Drop.Soltar({5.25f, 1, 1}, CounterDrop::Tap);
    EXPECT_GT(newest().position().y, table::EntryA.y + 2 * table::counterSize.radius);
}

TEST_F(Drops, SilverRainComesInBatchesAndOnlyTapsRollForSilver) {
    openEmpty();
    _Drop.SoltarSilverCoinEnCanaleta(7);
    // Six of the seven come at once and the last one follows within half a second.
    EXPECT_EQ(inPlay(), 6);
    run(0.5f);
    EXPECT_EQ(std::ranges::count_if(_Pool.ingameCoins, &CoinScript::silverCoin), 7);

    // Makes the silver roll certain, so a plain counter from Cascada shows that it did not roll at
    // all.
    _Charm.silverChanceDropBonus = 100;
    machine().Cascada();
    EXPECT_FALSE(newest().silverCoin);
    _Drop.Soltar({5, 0, 0}, CounterDrop::Tap);
    EXPECT_TRUE(newest().silverCoin);
}

TEST_F(Drops, AReusedPieceStartsAfreshAndIsScaledOnce) {
    configure(R"({"_PRELOAD_COINS": 1, "_COIN_SCALE": 1.1})");
    openEmpty();
    _Drop.SoltarSilverCoinEnCanaleta(1);
    CoinScript& only = newest();
    machine().DestroyCoin(only, CoinCollector::Lado);
    // DestroyCoin has already given the piece back. A second return must not list it twice, or two
    // drops could receive the same piece.
    _Pool.Reincorporar(only);
    EXPECT_EQ(_Pool.freeCoins.size(), 1u);

    // One that fell out of every list finds its way back too.
    CoinScript* stray = _Pool.GetFreeCoin();
    std::erase(_Pool.ingameCoins, stray);
    _Pool.Reincorporar(*stray);
    EXPECT_EQ(_Pool.freeCoins, PiecePool::Pieces{stray});

    // The pool holds a single piece, so this drop reuses the one that was silver before.
    _Drop.SoltarCounter();
    EXPECT_FALSE(only.silverCoin);
    // Scaling again on reuse would give 1.1 * 1.1 = 1.21 instead of 1.1.
    EXPECT_FLOAT_EQ(only.rb.shape().halfSize.x, 1.1f * table::counterSize.radius);
    EXPECT_EQ(only.node.scale, Vec3(1.1f));
}

TEST_F(Drops, ATapWithNoFreeCounterSpendsNothing) {
    configure(R"({"_PRELOAD_COINS": 1})");
    openEmpty();
    const int bank = _Bank.counterBank;
    // With one counter preloaded, the second attempt finds none free and must not be charged to
    // the bank.
    play(2);
    EXPECT_EQ(inPlay(), 1);
    EXPECT_EQ(_Bank.counterBank, bank - 1);
}

TEST_F(Drops, WithItsPoolEmptyASpawnerPlacesAndCountsNothingAndACharmSaysWhy) {
    openEmpty(challengeUnlockLevel);
    // Empties the free lists directly, so the spawners fail at once without the table being filled
    // first.
    for (const PieceKind kind : {PieceKind::Charm, PieceKind::Giant})
        _Pool.freeList(kind).clear();
    CapturedWarnings warnings;
    _Drop.SoltarBigCoin();
    _Drop.SoltarCharm(CharmColor::Blue);
    _Drop.SoltarCharmNoGUI(2, CharmColor::Pink);
    run(2.5f);
    EXPECT_EQ(inPlay(), 0);
    // A charm that could not be placed must not use up any of the day's boosts.
    EXPECT_EQ(_Challenge.todayUsedBoost, 0);
    EXPECT_EQ(warnings.take(), "Mal seteado faltan preinstancear charms\nMal seteado faltan preinstancear charms\n");
}

TEST_F(Drops, EveryStrayIsGivenBackOnceAndSwitchedOff) {
    openEmpty();
    machine().startStrayCheck();
    _Drop.SoltarCharmNoGUI(2, CharmColor::Pink);
    _Drop.SoltarSpecialCounterRandom();
    _Drop.SoltarCounter();
    // A copy, because the pieces leave ingameCoins as they are given back.
    const PiecePool::Pieces strays = _Pool.ingameCoins;
    // Moves them far below the table, where no collector takes them and the stray check has to
    // find them.
    for (CoinScript* piece : strays)
        piece->rb.place({5, -600, 0}, noRotation);
    wait(4.5);
    for (const CoinScript* piece : strays) {
        // Looks in the list of the piece's own kind. A count of 2 would mean that it was returned
        // twice, and 0 that it was lost.
        EXPECT_EQ(std::ranges::count(_Pool.freeList(piece->kind), piece), 1);
        EXPECT_FALSE(piece->rb.enabled() || piece->node.active);
    }
}

class Taps : public TableRig {
protected:
    void SetUp() override {
        openEmpty();
        glass = target("glass");
    }

    Vec2 glass;
};

TEST_F(Taps, DropABurstOfSixAndThenOneEveryHalfSecond) {
    // Counts two frames for each tap and returns the total dropped since the start, so the second
    // result includes the first burst.
    const auto hammerFor = [&](int frames) {
        for (int i = 0; i < frames; i += 2)
            player().tap(glass);
        return machine().monedasLanzadas;
    };
    EXPECT_EQ(hammerFor(140), 6);
    // 300 frames are 5 s. At one drop every 0.52 s that adds about 9.6 to the first six.
    EXPECT_NEAR(hammerFor(300), 6 + 5 / 0.52, 1);
    EXPECT_EQ(Estatica.GLOBAL_TOTAL_DROPED, machine().monedasLanzadas);
}

TEST_F(Taps, AreRefusedWhileSomethingElseOwnsTheScreen) {
    for (bool* gate : {&Estatica.b_pauseGamePorPachinko, &Estatica.b_pauseGamePorGarraGame, &Estatica.b_pauseDeLevelUp,
                       &Estatica.b_CanClick, &Estatica.b_game_is_ready_and_loaded, &machine().b_enablePinTouch}) {
        *gate = !*gate;
        player().tap({glass.x, glass.y + 0.1f});
        *gate = !*gate;
    }
    EXPECT_EQ(inPlay(), 0);
    // The same tap with the gates back in place, which proves that the refusals came from the
    // gates and not from the position.
    player().tap({glass.x, glass.y + 0.1f});
    EXPECT_EQ(inPlay(), 1);
}

TEST_F(Taps, WithAnEmptyBankBringUpTheTwoPanelsInTurn) {
    _Bank.counterBank = 0;
    for (Button* close : {canvas().noMoreCoinsAnimationCerrar, canvas().noMoreCoinsAnimation2V7Cerrar,
                          canvas().noMoreCoinsAnimationCerrar}) {
        // The first attempt with an empty bank leaves the screen clickable, and the second brings
        // up the panel. From the second round on, this also shows that closing the panel gave the
        // clicks back.
        machine().screenRay.dropAt(table::EntryA);
        EXPECT_TRUE(Estatica.b_CanClick);
        machine().screenRay.dropAt(table::EntryA);
        EXPECT_TRUE(close->shown());
        EXPECT_FALSE(Estatica.b_CanClick);
        close->click();
        EXPECT_FALSE(close->shown());
    }
    EXPECT_EQ(_Bank.counterBank, 0);
    EXPECT_EQ(inPlay(), 0);
}

TEST_F(Taps, LightTheChosenPinWithThePinLighterAndDropNothing) {
    machine().AparecerPinLighter();
    player().tap(target("pin"));
    EXPECT_THAT(machine().franja1Encendidos, ElementsAre(&machine().franja1Pins[0]));
    // One choice uses up the pin lighter, so the next tap is an ordinary one again.
    EXPECT_FALSE(machine().b_enablePinTouch);
    EXPECT_FALSE(machine().cabinet->strips[1].pins[0].circle.active);
    EXPECT_EQ(inPlay(), 0);
}

} // namespace
} // namespace brinkfall
