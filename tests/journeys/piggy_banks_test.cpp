/*
 * Breaks open piggy banks through the menus and checks which hammers go, which come back, and what
 * else is won. The fixture writes a save with chosen hammer counts, starts the game, fixes the
 * weights behind the hammers that come back, and presses a bank's button. Hammer counts are lists
 * with one number for each colour, compared whole, so a test sees price and return together.
 * Weights are set on live state, so they must follow start().
 */
#include "game/charms/charms.h"
#include "game/machine/coin_script.h"
#include "game/machine/piece_pool.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/panel_flows.h"
#include "support/journey.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace brinkfall {
namespace {

using testing::Each;
using testing::ElementsAre;

struct PiggyBanks : Journey {
    /// Starts with these hammers and presses a piggy bank's button.
    void breakOpen(PiggyKind kind, const std::string& hammers) {
        // The weights hold a single 1, so the hammers that come back are of the second colour and
        // a test can name the exact result.
        saveVeteran(6, {{"coloresMartillosDinamicos", hammers}});
        start();
        _Martillos.martillosWeigth = {0, 1, 0, 0};
        click("menuCollectionButton");
        click("piggyBankButton");
        click("chanchos[" + std::to_string(indexOf(kind)) + "]");
    }

    // Adds up one colour over the charm families, because a test knows the colour of the charm it
    // wins but not its family.
    static int charmsOwned(CharmColor color) {
        int count = 0;
        for (const CharmLevel& family : _Charm.actualCharmsLevel)
            count += family.color[indexOf(color)];
        return count;
    }

    static auto hammersOnTable() { return std::ranges::count_if(_Pool.ingameCoins, &CoinScript::b_martillo); }
};

TEST_F(PiggyBanks, TheIntroductionGivesAFreeOneAndLeadsBackToTheMachine) {
    saveVeteran(6);
    start();
    click("menuCollectionButton");
    wait(1);
    _Flow.Flow(_Flow.subcollectionmenu_piggybank_tutorial1);
    waitUntil([this] { return sees("Welcome to the Piggy Bank!"); });
    wait(0.6);
    player().click("botonPanelinfo");
    // The first click comes 0.6 seconds after the page appears and must be ignored; the same click
    // 0.3 seconds later must turn the page.
    wait(0.1);
    EXPECT_TRUE(sees("Welcome to the Piggy Bank!")) << "The first page's button answered too soon.";
    wait(0.2);
    click("botonPanelinfo");
    wait(0.1);
    click("botonPanelinfo");
    wait(1);
    EXPECT_TRUE(sees("4/4"));
    // Only the free bank can be pressed during the introduction.
    EXPECT_FALSE(canClick("chanchos[1]"));
    click("chanchos[0]");
    click("botonAtras");
    waitUntilFree();
    EXPECT_THAT(_Martillos.coloresMartillosDinamico, Each(0));
}

TEST_F(PiggyBanks, ThePriceIsTakenAndHammersComeBackWhateverTheWeightsAddUpTo) {
    // The unreadable third number counts as 0. The bank takes 6 and 4, and 2 hammers of the third
    // colour return: 7-6, 4-4, 0+2, 1 gives 1, 0, 2, 1.
    saveVeteran(6, {{"coloresMartillosDinamicos", "7,4,oops,1"}});
    start();
    _Martillos.martillosWeigth = {0, 0, 1, 0};
    click("menuCollectionButton");
    click("piggyBankButton");
    click("chanchos[1]");
    quit();
    start();
    EXPECT_THAT(_Martillos.coloresMartillosDinamico, ElementsAre(1, 0, 2, 1));
}

TEST_F(PiggyBanks, AStandardOnesCharmIsSavedWithItsPrice) {
    breakOpen(PiggyKind::Standard, "5,0,0,0");
    wait(2);
    // Closing saves everything, so go on from what a crash before the reveal would have left.
    const TempFolder crashed;
    // The copy must be taken before quit(), which writes to the original folder.
    std::filesystem::copy(folder.path(), crashed.path(), std::filesystem::copy_options::recursive);
    quit();
    options.dataDir = crashed.path();
    start();
    EXPECT_THAT(_Martillos.coloresMartillosDinamico, ElementsAre(1, 0, 0, 0));
    // The colour is left to chance among these three, so only their sum is certain.
    EXPECT_EQ(charmsOwned(CharmColor::Blue) + charmsOwned(CharmColor::Green) + charmsOwned(CharmColor::Purple), 1);
    EXPECT_EQ(charmsOwned(CharmColor::Pink), 0);
    // Ends the game while the copied folder still exists: the local `crashed` goes before the
    // fixture is torn down.
    quit();
}

TEST_F(PiggyBanks, TheCharmingOnePaysAPinkCharmAndHammers) {
    breakOpen(PiggyKind::Charming, "8,0,0,5");
    // The reveal says what it is.
    waitUntil([this] { return sees("Pink ") && sees(" Charm"); }, 8);
    click("botonAtras");
    waitUntilFree();
    EXPECT_EQ(charmsOwned(CharmColor::Pink), 1);
    // The price is 8 of the first colour and 5 of the fourth; the 2 hammers in second place are
    // the ones that came back.
    EXPECT_THAT(_Martillos.coloresMartillosDinamico, ElementsAre(0, 2, 0, 0));
}

TEST_F(PiggyBanks, TheDropZoneOneOpensPlinkoAndLeadsBackToARunningMachine) {
    configure(R"({"_TOTAL_PACHINKO_TOKENS_DROP": 1})");
    breakOpen(PiggyKind::DropZone, "8,2,6,0");
    player().tap(target("plinko"));
    EXPECT_EQ(state().view, "plinko");
    click("botonNegarPlinko");
    waitUntilFree();
    EXPECT_EQ(state().view, "machine");
    // A view named "machine" could still be frozen, so a tap must really drop a coin.
    player().tap(target("glass"));
    EXPECT_EQ(state().dropped, 1);
}

TEST_F(PiggyBanks, AHammerDropsEveryFewTaps) {
    // Equal bounds take the chance out of the interval: taps 1 and 2 give no hammer, 3 to 5 one,
    // and 6 two.
    configure(R"({"_HAMMER_RANDOM_CLICK_MIN": 3, "_HAMMER_RANDOM_CLICK_MAX": 3})");
    saveVeteran(6);
    start();
    for (int taps = 1; taps <= 6; ++taps) {
        player().tap(target("glass"));
        wait(0.5);
        ASSERT_EQ(state().dropped, taps);
        EXPECT_EQ(hammersOnTable(), taps / 3) << "after tap " << taps;
    }
}

} // namespace
} // namespace brinkfall
