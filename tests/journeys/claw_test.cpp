/*
 * Plays the claw game through its buttons and checks what the drops catch, pay and store. A test
 * writes a save and the number of tries, starts the game, opens the claw and lets the heap settle
 * before aiming, since the aim is read from the live positions of the pieces. A drop takes three
 * presses in a fixed order: along z, along x, then the grab. The results are read from the claw's
 * slots, the bank and the saved state, in several tests after a close or a kill.
 */
#include "game/charms/charms.h"
#include "game/claw/claw_game.h"
#include "game/claw/claw_layout.h"
#include "game/claw/claw_view.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/piece_pictures.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/menus/claw_entry.h"
#include "game/state/bank.h"
#include "game/state/tuning.h"
#include "support/captured_warnings.h"
#include "support/journey.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr int clawLevel = 8;
const StoredValues playedBefore{{"garraGamePrimeraVez", 1}};

// Both accessors look the running game up on each call, so a test that stops and starts the game
// need not refresh anything. References taken from them belong to the run in which they were
// taken.
class Claw : public Journey {
protected:
    static GarraSystem& game() { return *machine().garraSystem; }
    static const std::vector<ClawSlot>& slots() { return game().view().heap.slots; }
    static int piecesLeft() {
        return int(std::ranges::count_if(slots(), [](const ClawSlot& slot) { return slot.node.active; }));
    }

    // The save and the configuration are written before start(), so the run begins with both. With
    // 9 tries the configuration reads {"_COINS_CLAW_GAME": 9}.
    void startWith(const StoredValues& values, int tries = 3) {
        saveVeteran(clawLevel, values);
        configure(R"({"_COINS_CLAW_GAME": )" + std::to_string(tries) + "}");
        start();
    }

    void chooseClaw() {
        click("gameCollectionButton");
        click("garraButton");
    }

    // The wait matters to whoever calls topOfHeap() next: a piece still rolling would have left
    // the measured point by the time the claw comes down.
    void openAndSettle() {
        chooseClaw();
        target("clawButton");
        wait(2.5);
    }

    /// Holds the button until the claw has come down to `goal` along that axis, or is at its limit.
    void holdUntil(const float& axis, float goal) {
        // The axis must be a reference to the claw's live position, as a copy would never change
        // and the loop would run its full 200 frames. That bound also ends the hold when the claw
        // stops at its limit short of the goal. If the axis is already at or below the goal, the
        // button is pressed and released with no frame run in between.
        player().press(target("clawButton"));
        for (int frame = 0; frame < 200 && axis > goal; ++frame)
            player().runFrame();
        player().release();
    }

    // Reads only x and z of the point. Both holds are made even where no travel is needed, because
    // each press moves the claw on to its next stage; leaving one out would turn the final tap
    // into a move.
    void dropAt(Vec3 point) {
        const Vec3& claw = game().view().garraGO.position;
        holdUntil(claw.z, point.z);
        holdUntil(claw.x, point.x);
        player().tap(target("clawButton"));
        // A drop that uses up the tries brings up the panel that offers another play, so the wait
        // accepts that panel as well as the claw's return to its start.
        waitUntil([&] { return game().faseGarre == ClawPhase::enSpawn || canClick("garraNotReadyPanelOk"); });
    }

    static Vec3 topOfHeap() {
        const auto height = [](const ClawSlot& slot) { return slot.node.position.y; };
        return std::ranges::max_element(slots(), {}, height)->node.position;
    }

    /// The point within the claw's travel that is furthest from every piece.
    static Vec3 barestSpot() {
        // Tries a grid of points 0.1 apart. The gap to a piece is the larger of its x and z
        // distances, so a piece 0.3 away in x and 0.1 in z leaves a gap of 0.3. A point scores its
        // smallest gap, and the first point with the widest score wins.
        Vec3 best{0};
        float widest = 0;
        for (float x = claw::limiteI; x < claw::limiteD; x += 0.1f)
            for (float z = claw::limiteAr; z < claw::limiteAb; z += 0.1f) {
                float gap = 10;
                for (const ClawSlot& slot : slots())
                    gap =
                        std::min(gap, std::max(std::abs(slot.node.position.x - x), std::abs(slot.node.position.z - z)));
                // The corner test looks one grid step further along both axes, which keeps the
                // chosen spot from lying right beside the corner on that side.
                if (gap > widest && !claw::isInCorner({x + 0.1f, 0, z + 0.1f})) {
                    widest = gap;
                    best = {x, 0, z};
                }
            }
        return best;
    }
};

TEST_F(Claw, AimedDropsAreCarriedToTheChuteAndBadOnesComeUpEmpty) {
    // Two empty drops and six catches use eight of the nine tries, which is why one is left at the
    // end and the offer panel never interrupts.
    startWith(playedBefore, 9);
    openAndSettle();
    _Bank.counterBank = 100;

    dropAt(barestSpot());
    // The claw's own starting point lies over the corner, where there is no piece to catch.
    dropAt(claw::garraGOSpawn);
    EXPECT_EQ(piecesLeft(), claw::pieceCount);

    for (int won = 1; won <= 6; ++won) {
        dropAt(topOfHeap());
        // An assertion that stops the test, since each later round counts on this catch having
        // come off. In round three the heap must be three short and the bank at 100 plus three
        // times the pay.
        ASSERT_EQ(piecesLeft(), claw::pieceCount - won);
        EXPECT_EQ(state().counters, 100 + _Garra._CLAW_SCORE_OFF_COUNTERS * won);
    }
    EXPECT_EQ(std::ranges::count(slots(), "capturado", &ClawSlot::name), 6);
    EXPECT_EQ(game().fichas, 1);
    // A stored action stands for a lit charm that still has to drop into the machine. These
    // catches paid Counters and left nothing to deliver.
    EXPECT_TRUE(game().actionesGuardadasGarraGame.empty());
}

TEST_F(Claw, TheRevealShowsTheCharmCaughtAndHasTheWordsToItself) {
    startWith(playedBefore, 9);
    openAndSettle();
    const Vec3& claw = game().view().garraGO.position;
    const Vec3 heap = topOfHeap();
    // The drop is made by hand because dropAt() returns only when the drop is over, and the reveal
    // has to be looked at while it shows.
    holdUntil(claw.z, heap.z);
    holdUntil(claw.x, heap.x);
    player().tap(target("clawButton"));
    // A caught slot is renamed "capturado", so the search by name finds the one piece taken in
    // this test. It is run again on each call because the name changes while the test waits.
    const auto caught = [] { return std::ranges::find(slots(), "capturado", &ClawSlot::name); };
    waitUntil([&] { return caught() != slots().end(); });
    wait(0.2);

    EXPECT_FALSE(sees("Fingers crossed!"));
    const ClawView& view = game().view();
    const auto slot = caught();
    // Lit and unlit charms have separate messages, so the slot's own state decides which one must
    // carry the picture.
    const PrizeMessage& reveal = slot->lit ? view.mensajeCounterPrendido : view.mensajeCounterApagado;
    EXPECT_EQ(reveal.icon.picture, charmPicture(slot->charmId, slot->color));
}

TEST_F(Claw, WhatACatchPaysOutlastsAKillInTheMiddleOfTheGame) {
    startWith(playedBefore, 9);
    openAndSettle();
    const int before = state().counters;
    dropAt(topOfHeap());
    const int paid = _Garra._CLAW_SCORE_OFF_COUNTERS;
    // Makes sure the pay reached the bank before the kill; otherwise the last check could not tell
    // a lost payment from one never made.
    ASSERT_EQ(state().counters, before + paid);
    kill();
    start();
    EXPECT_EQ(state().counters, before + paid);
}

TEST_F(Claw, ADropInTheCornerKeepsWhatItCatchesUntilTheNextDropOpensTheClaw) {
    startWith(playedBefore, 9);
    openAndSettle();
    const Vec2 button = target("clawButton");
    // Three taps go through all the stages with hardly any travel, so the claw grabs while still
    // over the corner. The assertion below confirms that it did not leave it.
    for (int press = 0; press < 3; ++press)
        player().tap(button);
    ASSERT_TRUE(claw::isInCorner(game().view().garraGO.position));

    // Nothing lies over the chute, so one is held up there until the claw has shut on it.
    ClawSlot& stray = game().view().heap.slots.front();
    // The condition also acts: until the claw holds something, it puts the piece back 0.3 under
    // the grip with no speed, or it would fall before the claw shuts. Once atascadoGO is set, the
    // piece is left to the claw.
    waitUntil([&] {
        if (!game().atascadoGO) {
            stray.body.place(game().view().garraGO.grip() - Vec3(0, 0.3f, 0), stray.startRotation);
            stray.body.setVelocity(Vec3(0), Vec3(0));
        }
        return game().faseGarre == ClawPhase::enSpawn;
    });
    EXPECT_EQ(game().atascadoGO, &stray);
    // A piece stuck in the claw is still active, so the count stays full until the piece goes down
    // the chute.
    EXPECT_EQ(piecesLeft(), claw::pieceCount);

    _Bank.counterBank = 100;
    for (int press = 0; press < 3; ++press)
        player().tap(button);
    // Checked straight after the third tap: the claw lets go as the new drop begins, not when it
    // ends.
    EXPECT_EQ(game().atascadoGO, nullptr);
    waitUntil([] { return game().faseGarre == ClawPhase::enSpawn; });
    EXPECT_EQ(piecesLeft(), claw::pieceCount - 1) << "it fell down the chute";
    EXPECT_GT(state().counters, 100);
}

TEST_F(Claw, LitCharmsOutlastAPaidReplayAndDropIntoTheMachineAfterTheClose) {
    startWith(playedBefore, 1);
    // One of each colour in each family makes whatever is caught a lit charm. This is set before
    // the claw is opened.
    for (CharmLevel& family : _Charm.actualCharmsLevel)
        family.color.fill(1);
    // Exactly the price of one replay, so a bank of zero afterwards shows that it was charged once
    // and in full.
    _Bank.tipsBank = _Garra._CLAW_PAY_TO_PLAY;
    openAndSettle();

    dropAt(topOfHeap());
    click("garraNotReadyPanelOk");
    wait(3);
    EXPECT_EQ(state().tips, 0);
    EXPECT_EQ(piecesLeft(), claw::pieceCount);

    dropAt(topOfHeap());
    // One action per catch: the one from before the paid replay has to survive the new heap.
    EXPECT_EQ(game().actionesGuardadasGarraGame.size(), 2u);
    const int onTable = state().pieces;
    click("garraNotReadyPanelCancel");
    waitUntilFree();
    EXPECT_EQ(state().view, "machine");
    wait(2.5);
    // Won and lost pieces are added because a charm may push others off as it lands. From 40
    // pieces, two charms and one piece lost give 41 in play and 1 lost, which is still 42.
    EXPECT_EQ(state().pieces + state().won + state().lost, onTable + 2);
    EXPECT_FALSE(_CanvasGarra.b_garraListoParaJugar);
}

TEST_F(Claw, ALitCharmLeftUnpaidByACloseOrAKillDropsAtTheNextStartOnce) {
    const auto charmsOnTable = [] {
        return std::ranges::count_if(_Pool.ingameCoins, [](const CoinScript* piece) { return piece->charm(); });
    };
    struct Moment {
        const char* name;
        bool charmDropped;
        bool killed;
    };
    // Each round writes a new save and leaves the game stopped at its end, so the three moments do
    // not build on one another.
    for (const Moment& moment :
         {Moment{"a close in the claw game", false, false}, Moment{"a kill in the claw game", false, true},
          Moment{"a kill as the charm drops", true, true}}) {
        SCOPED_TRACE(moment.name);
        // The last moment's try locked the claw; this lock has run out.
        startWith({{"garraGamePrimeraVez", 1}, {"_TIEMPO_QUE_QUEDA_TIMER_GARRA", 0.0}}, 1);
        for (CharmLevel& family : _Charm.actualCharmsLevel)
            family.color.fill(1);
        openAndSettle();
        dropAt(topOfHeap());
        ASSERT_EQ(game().actionesGuardadasGarraGame.size(), 1u);
        // Here the charm is already on the table when the kill comes, so the danger is a second
        // copy rather than a lost one.
        if (moment.charmDropped) {
            click("garraNotReadyPanelCancel");
            waitUntil([&] { return charmsOnTable() == 1; });
        }
        moment.killed ? kill() : quit();
        // The first start shows that the charm arrives; the second shows that it is kept and not
        // paid again. Both must count exactly 1.
        for (const char* run : {"next", "second"}) {
            start();
            wait(3);
            EXPECT_EQ(charmsOnTable(), 1) << run << " start";
            quit();
        }
    }
}

TEST_F(Claw, ComingBackFromTheShopStillShortClosesTheClawAndChargesNothing) {
    startWith(playedBefore, 1);
    // One Tip below the price is the nearest miss, so a comparison that is off by one would let
    // the replay through.
    const int shortOfAPlay = _Garra._CLAW_PAY_TO_PLAY - 1;
    _Bank.tipsBank = shortOfAPlay;
    openAndSettle();
    dropAt(claw::garraGOSpawn);
    click("garraNotReadyPanelOk");
    click("botonAtras");
    waitUntilFree();
    EXPECT_EQ(state().view, "machine");
    EXPECT_EQ(state().tips, shortOfAPlay);
}

TEST_F(Claw, TheLessonIgnoresEarlyPressesAndWithOneTryEndsOnTheOffer) {
    startWith({}, 1);
    chooseClaw();
    wait(1);
    ASSERT_EQ(state().view, "claw");
    // Calls the handler directly, because the press has to arrive while the instructions are still
    // up. The try count shows that it was ignored.
    game().ActivarGarra(ButtonEvent::Down);
    EXPECT_EQ(game().fichas, 1);

    click("animInstruccionGarraAButton");
    // The words must come in this order, and each window is closed before the tap that carries out
    // its step. The third tap spends the only try, so the offer follows.
    for (const char* words : {"move the claw up", "move the claw along", "grab a charm!"}) {
        waitUntil([&] { return canClick("botonOkMedio"); });
        EXPECT_TRUE(sees(words));
        click("botonOkMedio");
        player().tap(target("clawButton"));
    }
    click("garraNotReadyPanelCancel");
    waitUntilFree();
    EXPECT_FALSE(game().b_tutorial);
}

TEST_F(Claw, TheLongLessonHoldsTheShuffleBackAndLightsACharm) {
    startWith({});
    Estatica._LAST_3_GARRA_TUTORIAL_ENABLED = true;
    chooseClaw();
    click("animInstruccionGarraAButton");
    for (int press = 0; press < 3; ++press) {
        click("botonOkMedio");
        player().tap(target("clawButton"));
    }
    // During the lesson the shuffle count is held at its limit, which leaves no shuffle to use.
    // The remaining windows bring it back to zero.
    EXPECT_EQ(game().cantidadAgitado, Estatica._LIMIT_SHUFLE_CLAWGAME);
    for (const char* button : {"botonOkMedio", "botonOkAbajo", "botonOkMedio"})
        click(button);
    target("clawButton");
    EXPECT_EQ(game().cantidadAgitado, 0);
    EXPECT_EQ(std::ranges::count_if(slots(), &ClawSlot::lit), 1);
}

TEST_F(Claw, ThreeSpacedShufflesMoveTheHeapAndThrowNothingOut) {
    startWith(playedBefore);
    openAndSettle();
    const Vec3 top = topOfHeap();
    const Vec2 button = target("clawShuffle");
    // Two taps in a row count as one shuffle. Of the three spaced presses that follow, two are
    // counted and one is refused, so the total stops at 3.
    player().tap(button);
    player().tap(button);
    EXPECT_EQ(game().cantidadAgitado, 1);
    for (int press = 0; press < 3; ++press) {
        wait(0.8);
        player().tap(button);
    }
    wait(3);

    EXPECT_EQ(game().cantidadAgitado, 3);
    EXPECT_GT(glm::distance(top, topOfHeap()), 0.1f);
    for (const ClawSlot& slot : slots()) {
        // Clamping leaves a point inside the case unchanged and moves one outside it, so equality
        // means that the piece is within the bounds on all three axes.
        EXPECT_EQ(glm::clamp(slot.node.position, claw::caseMin, claw::caseMax), slot.node.position);
        EXPECT_FALSE(claw::isInCorner(slot.node.position));
    }
}

TEST_F(Claw, TheDealCanHoldEveryCharmTwiceAndNoneThrice) {
    // The name holds the charm, the colour's index, whether it is lit, and the code. Code 43 is
    // family 10 with colour 3 at four colours to a family, and family 10 is charm 12.
    EXPECT_EQ(ClawSlotName(12, CharmColor::Purple, false, 43), "12,3,Apagado,43");
    startWith(playedBefore);
    int mostOfTheLast = 0;
    for (int deal = 0; deal < 100; ++deal) {
        game().SetRandomTable();
        // Families 0 to 9 are charms 1 to 10, and the last two are charms 12 and 13.
        for (const ClawSlot& slot : slots()) {
            const int family = slot.code / charmColorCount;
            ASSERT_EQ(slot.charmId, family < 10 ? family + 1 : family + 2);
            ASSERT_EQ(indexOf(slot.color), slot.code % charmColorCount);
            ASSERT_EQ(slot.name, ClawSlotName(slot.charmId, slot.color, slot.lit, slot.code));
        }
        // Follows a single charm and colour through 100 random deals. The final check needs it to
        // turn up twice at least once and never three times.
        mostOfTheLast = std::max(mostOfTheLast, int(std::ranges::count_if(slots(), [](const ClawSlot& slot) {
                                     return slot.charmId == 13 && slot.color == CharmColor::Purple;
                                 })));
    }
    EXPECT_EQ(mostOfTheLast, 2);
}

TEST_F(Claw, TheLockStandsStillWhileAwayAndRunsOutInPlay) {
    // Twenty seconds are left and each absence lasts 600, so the lock would be long gone if time
    // away counted.
    startWith({{"SetCronometroGarra", "1000"}, {"_TIEMPO_QUE_QUEDA_TIMER_GARRA", 20.0}});
    player().background(600);
    quit(600);
    start();
    EXPECT_FALSE(_CanvasGarra.b_garraListoParaJugar);
    waitUntil([] { return _CanvasGarra.csc->cronometroGarra->text == "00:01"; });
    wait(1.1);
    EXPECT_TRUE(_CanvasGarra.b_garraListoParaJugar);
}

TEST_F(Claw, AFirstGameMarkThatHoldsGarbageCountsAsPlayedAndIsMended) {
    startWith({{"garraGamePrimeraVez", "}{garbage"}});
    // Capturing begins after the start, so the warning must come from opening the claw, where the
    // mark is read.
    CapturedWarnings warnings;
    openAndSettle();
    EXPECT_FALSE(game().b_tutorial);
    EXPECT_THAT(warnings.take(), testing::HasSubstr("\"garraGamePrimeraVez\""));
    quit();
    EXPECT_EQ(saved("garraGamePrimeraVez"), StoredValue(1));
}

TEST_F(Claw, ALockedClawOpensForTips) {
    startWith({{"SetCronometroGarra", "1000"}, {"garraGamePrimeraVez", 1}});
    // The one Tip over the price shows at the end that exactly the price was taken, and that the
    // cancelled visit took nothing.
    const int tips = _Garra._CLAW_PAY_TO_UNLOCK_TIME + 1;
    _Bank.tipsBank = tips;
    chooseClaw();
    click("garraNotReadyPanelCancel");
    waitUntilFree();
    EXPECT_EQ(state().tips, tips);
    EXPECT_EQ(canvas().padreMensajesPool->position, Vec2(0)) << "the toasts are back";

    chooseClaw();
    click("garraNotReadyPanelOk");
    target("clawButton");
    EXPECT_EQ(state().tips, 1);
}

} // namespace
} // namespace brinkfall
