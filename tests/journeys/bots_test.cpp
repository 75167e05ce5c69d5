#include "game/machine/piece_pool.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/desktop/save_file.h"
#include "soak/bot.h"
#include "soak/trials.h"
#include "support/captured_warnings.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

/// Short runs of what brinkfall-soak does at length. The bots and the trials throw when the game does not hold.
struct Bots : Journey {
    /// With a purchase, and the granted mark of an order whose confirmation the store did not hear, as a kill may leave
    /// it.
    void saveAPlayedGame() {
        saveVeteran(12);
        start();
        for (const char* button : {"botonPlus", "counters[2]", "sandboxBuy", "panelIA1Button"})
            click(button);
        quit();
        Bot(options).playSensibly(30);
        save({{"order:0123456789abcdef01234567", 1}});
    }
};

TEST_F(Bots, ANewPlayerGetsThroughTheTutorialAndTheFirstLevelsWithNothingToWarnOf) {
    CapturedWarnings warnings;
    Bot bot(options);
    bot.playSensibly(420);
    EXPECT_GE(bot.state().level, 2);
    EXPECT_THAT(bot.used(), testing::IsSupersetOf({"glass", "tutorialButton", "levelUpPanelButton"}));
    EXPECT_EQ(warnings.take(), "");
}

TEST_F(Bots, SeeANegativeBankALostPieceAndAScreenThatTapsCannotLeave) {
    const std::pair<void (*)(), std::string_view> faults[] = {
        {[] { _Bank.tipsBank = -1; }, "a bank is negative"},
        {[] { _Pool.freeCoins.pop_back(); }, "the pools hold"},
        {[] { stage().eachFrame([](float) { Estatica.b_OtherGameActionActived = true; }); }, "stuck"},
    };
    saveVeteran(12);
    for (const auto& [spoil, seen] : faults) {
        Bot bot(options);
        bot.playSensibly(5);
        spoil();
        const auto playOn = [&bot] {
            bot.playAtRandom(10);
            bot.playSensibly(1);
        };
        EXPECT_THAT(playOn, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(seen)));
    }
}

TEST_F(Bots, RandomTapsNeverLeaveThePlayerStuck) {
    saveVeteran(28, {{"tipsBank", 200}, {"counterBank", 500}});
    Bot bot(options);
    for (int round = 0; round < 6; ++round) {
        bot.playAtRandom(60);
        EXPECT_NO_THROW(bot.getBackToMachine());
    }
}

TEST_F(Bots, OneWhoDoesNotPayRunsOutOfCountersAndIsGreetedWithMoreOnTheWayBack) {
    saveVeteran(12, {{"counterBank", 10}});
    Bot bot(options);
    bot.spendMoney(false);
    // When it has seen them depends on the whole run, which any change to the game moves; either notice of the empty
    // bank will do, as which one comes depends on how the table has paid.
    const auto greetings =
        testing::AllOf(testing::Contains(testing::AnyOf("noMoreCoinsAnimationOK", "noMoreCoinsAnimation2V7OK")),
                       testing::Contains("panelWelcomeBackButtonOK"));
    for (int minutes = 0; minutes < 15 && !testing::Value(bot.used(), greetings); ++minutes)
        bot.playSensibly(60);
    EXPECT_THAT(bot.used(), greetings);
}

TEST_F(Bots, TheSameSeedGivesTheSameRun) {
    const auto tableAfterPlay = [this](std::uint64_t seed) {
        const TempFolder fresh;
        options = {.dataDir = fresh.path(), .seed = seed};
        Bot(options).playSensibly(40);
        return saved("gamePhysics");
    };
    const auto first = tableAfterPlay(7);
    EXPECT_EQ(tableAfterPlay(7), first);
    EXPECT_NE(tableAfterPlay(8), first);
}

TEST_F(Bots, AKillAtAnyMomentLeavesASaveThatLoads) {
    saveVeteran(12);
    EXPECT_NO_THROW(survivesKills(options, 6));
}

TEST_F(Bots, BadSavedValuesDoNotStopTheGame) {
    saveAPlayedGame();
    EXPECT_NO_THROW(survivesBadSavedValues(options, 30));
}

TEST_F(Bots, BadRemoteValuesDoNotStopTheGame) {
    saveAPlayedGame();
    EXPECT_NO_THROW(survivesBadRemoteValues(options, 70));
}

} // namespace
} // namespace brinkfall
