#include "support/journey.h"

namespace brinkfall {
namespace {

using testing::IsEmpty;

struct Screen {
    const char* name;
    std::vector<const char*> clicks;
    const char* shows; ///< Words that tell the screen.
    StoredValues more = {};
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class Legibility : public Journey, public testing::WithParamInterface<Screen> {};

TEST_P(Legibility, NoTextShrinksTooSmallToRead) {
    saveVeteran(28, {{"inventarioBoostersData", "3,1,0,2,0,1,0"}, {"coloresMartillosDinamicos", "2,1,0,1"}});
    save(GetParam().more);
    boot();
    // Past the loader: the machine runs freely, or an opener waits for a tap.
    waitUntil([this] { return state().free || (!state().started && !player().buttons().empty()); });
    for (const char* button : GetParam().clicks) {
        click(button);
        wait(1);
    }
    // Panels spring in and pulse; their texts are judged at rest.
    wait(3);
    EXPECT_TRUE(sees(GetParam().shows)) << player().describeScreen();
    EXPECT_THAT(player().crampedTexts(), IsEmpty()) << player().describeScreen();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Legibility,
    testing::Values(Screen{"Machine", {}, "Shake"}, Screen{"Settings", {"settingsButton"}, "SETTINGS"},
                    Screen{"StartOver", {"settingsButton", "resetGameButton"}, "START OVER?"},
                    Screen{"NoBrowser", {"settingsButton", "viewHelp"}, "copy this address"},
                    Screen{"Shop", {"shopButton"}, "Pier Starter"}, Screen{"CurrencyShop", {"botonPlus"}, "BEST VALUE"},
                    Screen{"Collections", {"menuCollectionButton"}, "COLLECTIONS"},
                    Screen{"Charms", {"menuCollectionButton", "charmsButton"}, "Gather full sets"},
                    Screen{"Cards", {"menuCollectionButton", "cardCollectionButton"}, "Complete a set"},
                    Screen{"CardsIntroduction",
                           {"menuCollectionButton", "cardCollectionButton"},
                           "You have unlocked Card Collections!",
                           {{"cartas_tutorialMostrado", 0}}},
                    Screen{"PiggyBanks", {"menuCollectionButton", "piggyBankButton"}, "Standard Piggy"},
                    Screen{"Games", {"gameCollectionButton"}, "GAMES"},
                    Screen{"Challenges", {"challengeMenuButton"}, "Daily Challenge"},
                    Screen{"DailyChallenge", {"challengeMenuButton", "dailyChallengeButton"}, "Fast track"},
                    Screen{"Boosters", {"boosterInvertoryButton"}, "Booster Bank"},
                    Screen{"BoosterStore", {"boosterInvertoryButton", "boostStoreButton"}, "Pay in Tips"},
                    Screen{"WelcomeOffer", {}, "WELCOME GIFT", {{"welcomeOfferHoy", "d28m2"}}}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brinkfall
