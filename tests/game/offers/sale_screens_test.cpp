/*
 * Plays the welcome offers and the sales against the sandbox store, from the button on the screen
 * to the goods in the player's hands. The saved values decide which welcome offer comes up, while
 * the sales are opened through the canvas. What is granted is compared with the starting amounts
 * plus the game's own tuning values. The harder cases are a cancelled purchase, a catalogue that
 * comes late or not at all, and a player who quits before everything has arrived.
 */
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/shop/products.h"
#include "game/shop/purchase_manager.h"
#include "game/state/owed.h"
#include "game/state/tuning.h"
#include "support/shop_journey.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Offers : public ShopJourney {
protected:
    // The one earlier purchase is what brings up the second welcome offer instead of the first.
    void comeBackAsASpender() { save({{"welcomeOfferHoy", "d1m1"}, {"ofertasCompradasTotal", 1}}); }
};

TEST_F(Offers, TheFirstWelcomeOfferSurvivesACancelPaysAndLetsPlayBegin) {
    save({{"welcomeOfferHoy", "d1m1"}});
    configure(R"({"_LEVEL_WELCOME_RULE": 1, "_WELCOME_OFFER_1_A": 555})");
    boot();
    click("botonAceptarWelcomeOffer1");
    EXPECT_TRUE(sees("Connecting..."));
    click("sandboxCancel");
    click("panelIA1Button");
    buy("botonAceptarWelcomeOffer1");
    wait(1);
    EXPECT_TRUE(sees("+555"));
    waitUntilFree();
    EXPECT_EQ(state().counters, startCounters + 555);
    EXPECT_EQ(Estatica.ofertasCompradasTotal, 1);
    // One report for the cancelled try, then two for the paid one: before and after the purchase.
    EXPECT_THAT(sent("SelectContent"), ElementsAre(HasSubstr("(before"), HasSubstr("(before"), HasSubstr("(after")));
}

TEST_F(Offers, TheSecondWelcomeOfferShowsItsPriceWhenTheCatalogueComesLate) {
    comeBackAsASpender();
    boot();
    // The fault goes in after the boot but before the offer is up, so the screen opens without a
    // price.
    store().faults.productsFetch = true;
    waitUntil([this] { return canClick("botonAceptarWelcomeOffer2"); });
    wait(2);
    EXPECT_FALSE(sees("$"));

    store().faults = {};
    store().fetchProducts(MyIAPManager::GetProductDefinitions());
    wait(0.1);
    EXPECT_TRUE(sees(listedPrice(products::offers[3])));
    buy("botonAceptarWelcomeOffer2");
    EXPECT_EQ(state().counters, startCounters + _Welcomeoffer.welcomeOffer2a);
}

TEST_F(Offers, AWelcomeOfferGivesUpOnItsPriceAndCanStillBeLeft) {
    comeBackAsASpender();
    boot();
    store().faults.connection = true;
    waitUntil([this] { return canClick("botonAceptarWelcomeOffer2"); });
    wait(5.5);
    // The job that waits for the price must have ended by itself, not run on behind the screen.
    EXPECT_FALSE(jobs().isPending("WELCOME_RPT"));
    click("botonBackWelcomeOffer2");
    waitUntilFree();
    EXPECT_FALSE(Estatica.b_EstaViendoAds);
}

TEST_F(Offers, TheFirstSaleAnnouncesBothCurrenciesAndThenResumes) {
    start();
    canvas().OpenInterstitalSales1();
    buy("botonAceptarInterestialSales1");
    // Late enough for the second currency's announcement, yet before play resumes. Both amounts
    // are already granted by then.
    wait(5.3);
    EXPECT_TRUE(sees(fmt::format("+{}", _Interestialoffer.interestialOffer1b)));
    EXPECT_TRUE(state().paused);
    EXPECT_EQ(state().counters, startCounters + _Interestialoffer.interestialOffer1a);
    EXPECT_EQ(state().tips, startTips + _Interestialoffer.interestialOffer1b);
    waitUntilFree(0.5);
}

TEST_F(Offers, ASaleKeepsItsWallsAndCharmForAPlayerWhoLeavesBeforeTheyArrive) {
    const auto rareCharms = [] {
        // The charm is looked for in the saved machine, so the machine must be saved first or the
        // text would be out of date.
        machine().SaveGamePhysics();
        return prefs().getString("gamePhysics").find("rosa") != std::string::npos;
    };
    start();
    canvas().OpenInterstitalSales2();
    pay("botonAceptarInterestialSales2");
    EXPECT_FALSE(rareCharms());
    quit();

    start();
    // These three seconds also use up the walls' run, and the journal checked below holds the run
    // less 3 seconds, in milliseconds: a run of 30 would leave 27000.
    wait(3);
    EXPECT_EQ(state().tips, startTips + _Interestialoffer.interestialOffer2a);
    EXPECT_TRUE(machine().b_MurosActivados);
    EXPECT_TRUE(rareCharms());
    quit();
    // Only what is left of the walls' run, its countdown begun, for the next start.
    EXPECT_EQ(saved("owedJournal"),
              StoredValue(fmt::format("{},{},1,{}", indexOf(OwedKind::Booster), indexOf(BoosterKind::Walls),
                                      int(_Wall._WALL_BOOST_TIME - 3) * 1000)));
}

} // namespace
} // namespace brinkfall
