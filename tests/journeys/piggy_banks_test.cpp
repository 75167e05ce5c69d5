#include "game/flow/panel_flows.h"
#include "game/piggy_banks/hammers.h"
#include "support/journey.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using testing::Each;
using testing::ElementsAre;
using PiggyBanks = Journey;

TEST_F(PiggyBanks, TheIntroductionGivesAFreeOneAndLeadsBackToTheMachine) {
    saveVeteran(6);
    start();
    click("menuCollectionButton");
    wait(1);
    _Flow.Flow(_Flow.subcollectionmenu_piggybank_tutorial1);
    for (int page = 0; page < 2; ++page) {
        wait(1.5);
        click("botonPanelinfo");
    }
    wait(1);
    EXPECT_TRUE(sees("4/4"));
    EXPECT_FALSE(canClick("chanchos[1]"));
    click("chanchos[0]");
    click("botonAtras");
    waitUntilFree();
    EXPECT_THAT(_Martillos.coloresMartillosDinamico, Each(0));
}

TEST_F(PiggyBanks, ThePriceIsTakenAndHammersComeBackWhateverTheWeightsAddUpTo) {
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

} // namespace
} // namespace brinkfall
