#include "support/journey.h"

namespace brinkfall {
namespace {

using testing::IsEmpty;

struct Screen {
    const char* name;
    std::vector<const char*> clicks;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class Legibility : public Journey, public testing::WithParamInterface<Screen> {};

TEST_P(Legibility, NoTextShrinksTooSmallToRead) {
    saveVeteran(28, {{"inventarioBoostersData", "3,1,0,2,0,1,0"}, {"coloresMartillosDinamicos", "2,1,0,1"}});
    start();
    for (const char* button : GetParam().clicks) {
        click(button);
        wait(1);
    }
    // Panels spring in and pulse; their texts are judged at rest.
    wait(1.5);
    EXPECT_THAT(player().crampedTexts(), IsEmpty()) << player().describeScreen();
}

INSTANTIATE_TEST_SUITE_P(Screens, Legibility,
                         testing::Values(Screen{"Machine", {}}, Screen{"Settings", {"settingsButton"}},
                                         Screen{"StartOver", {"settingsButton", "resetGameButton"}},
                                         Screen{"Shop", {"shopButton"}}, Screen{"CurrencyShop", {"botonPlus"}},
                                         Screen{"Collections", {"menuCollectionButton"}},
                                         Screen{"Charms", {"menuCollectionButton", "charmsButton"}},
                                         Screen{"Cards", {"menuCollectionButton", "cardCollectionButton"}},
                                         Screen{"PiggyBanks", {"menuCollectionButton", "piggyBankButton"}},
                                         Screen{"Games", {"gameCollectionButton"}},
                                         Screen{"Challenges", {"challengeMenuButton"}},
                                         Screen{"DailyChallenge", {"challengeMenuButton", "dailyChallengeButton"}},
                                         Screen{"Boosters", {"boosterInvertoryButton"}},
                                         Screen{"BoosterStore", {"boosterInvertoryButton", "boostStoreButton"}}),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brinkfall
