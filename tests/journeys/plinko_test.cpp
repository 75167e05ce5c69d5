/*
 * Plays the Plinko board with a single token and buckets of equal worth, so that the winnings are
 * known wherever the token lands. The fixture opens the board by tipping its piece into the tray,
 * notes the player's wealth, and the tests compare later wealth with that mark. Changes to the
 * board's own settings come after open(), since they are made on the running machine.
 */
#include "game/machine/machine_script.h"
#include "game/plinko/plinko_game.h"
#include "game/state/tuning.h"
#include "support/quiz_player.h"

namespace brinkfall {
namespace {

struct Plinko : QuizPlayer {
    static PlinkoSystem& game() { return *machine().plinkoSystem; }

    /// Opens the board with one token a game and for a video, and with every bucket worth `value`.
    void open(int value) {
        saveVeteran(3);
        configure(
            fmt::format(R"({{"_TOTAL_PACHINKO_TOKENS_DROP": 1, "_BUY_PACHINKO_TOKENS_TOTAL": 1, "_BUCKET_0_VALUE": {0},
                                  "_BUCKET_1_VALUE": {0}, "_BUCKET_2_VALUE": {0}, "_BUCKET_3_VALUE": {0}}})",
                        value));
        start();
        tipIntoTray(SpecialCounterKind::DropZones);
        target("plinko");
        EXPECT_EQ(state().view, "plinko");
        // Taken once the board is open, so that whatever opening it paid is not counted as
        // winnings.
        atStart = wealth();
    }

    // Taps twenty times though one token is there to drop; the surplus taps must neither pay nor
    // disturb the game.
    void dropImpatiently() {
        const Vec2 board = target("plinko");
        for (int tap = 0; tap < 20; ++tap)
            player().tap(board);
    }

    // Counters and Tips together, so a payment shows whichever of the two it goes to.
    int wealth() const { return state().counters + state().tips; }

    int atStart = 0;
};

TEST_F(Plinko, ATokenPaysOnceAndAVideoBuysAnother) {
    open(3);
    dropImpatiently();
    click("botonAceptarPlinko");
    wait(6);
    click("adContinue");
    dropImpatiently();
    click("botonNegarPlinko");
    waitUntilFree();
    // Two tokens at 3 each, the first given and the second earned by the video.
    EXPECT_EQ(wealth(), atStart + 6);
    EXPECT_EQ(state().view, "machine");
}

TEST_F(Plinko, EnoughPinsPayTheWinningsAgain) {
    open(3);
    game().cantidadPinesNecesarios = 2;
    dropImpatiently();
    waitUntil([this] { return sees("DOUBLE REWARD!"); });
    waitUntilFree();
    // The bucket pays 3 and the double adds the same 3 again.
    EXPECT_EQ(wealth(), atStart + 6);
}

TEST_F(Plinko, WhatABucketPaysAndWhatTheDoubleAddsOutlastAKill) {
    for (const int paid : {3, 6}) {
        SCOPED_TRACE(paid);
        open(3);
        game().cantidadPinesNecesarios = 2;
        dropImpatiently();
        // 3 is the moment after the bucket has paid and 6 the moment after the double; the kill
        // follows at once, so the payment must already be stored by then.
        waitUntil([&] { return wealth() == atStart + paid; });
        kill();
        start();
        EXPECT_EQ(wealth(), atStart + paid);
        quit();
        saveNoTable();
    }
}

TEST_F(Plinko, ADoubleRewardOfNothingStillClosesTheBoard) {
    open(0);
    game().cantidadPinesNecesarios = 2;
    dropImpatiently();
    // With nothing to add, wealth never changes, so the closing of the board is the only sign that
    // the double has finished.
    waitUntilFree();
    EXPECT_EQ(wealth(), atStart);
}

TEST_F(Plinko, BuyingTokensNeverOverdrawsTheTips) {
    open(1);
    const int tips = state().tips;
    const int price = _Pachinko.precioTipsComprarFichasPlinko;
    const int tokens = game().plinkoFichasLeft;
    // Three more than the Tips pay for.
    for (int i = 0; i < tips / price + 3; ++i)
        game().ComprarTokenPlinko();
    // With 17 Tips and a price of 5, six purchases are tried, three succeed, and 2 Tips remain.
    EXPECT_EQ(state().tips, tips % price);
    EXPECT_EQ(game().plinkoFichasLeft, tokens + tips / price);
}

} // namespace
} // namespace brinkfall
