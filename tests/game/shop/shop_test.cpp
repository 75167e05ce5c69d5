#include "game/boosters/booster_inventory.h"
#include "game/shop/store_tables.h"
#include "game/shop/wallet.h"
#include "game/state/estatica.h"
#include "support/shop_journey.h"

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Shop = ShopJourney;

int stock(BoosterKind kind) {
    return _Booster.GetInventarioBooster(kind).cantidad;
}

TEST_F(Shop, SellsEveryProductOfItsShelvesAndOfTheKiosk) {
    struct Sale {
        std::string item;
        int counters;
        int tips;
    };
    const auto sell = [this](std::initializer_list<Sale> sales) {
        for (const auto& [item, counters, tips] : sales) {
            const PlayState before = state();
            buy(item);
            wait(5.6);
            EXPECT_EQ(state().counters - before.counters, counters) << item;
            EXPECT_EQ(state().tips - before.tips, tips) << item;
        }
    };
    start();
    openShop();
    EXPECT_TRUE(sees("$2.99"));
    EXPECT_FALSE(sees("99f"));
    sell({{"deals[0]", 300, 100},     {"deals[1]", 1000, 400},    {"deals[2]", 2000, 1000},
          {"deals[3]", 0, 0},         {"counters[0]", 300, 0},    {"counters[1]", 800, 0},
          {"counters[2]", 1700, 0},   {"counters[3]", 3500, 0},   {"counters[4]", 7500, 0},
          {"counters[5]", 15000, 0},  {"tips[0]", 0, 180},        {"tips[1]", 0, 300},
          {"tips[2]", 0, 650},        {"tips[3]", 0, 1400},       {"tips[4]", 0, 4000},
          {"tips[5]", 0, 10000},      {"boostersPacks[0]", 0, 0}, {"boostersPacks[1]", 0, 0},
          {"boostersPacks[2]", 0, 0}, {"boostersPacks[3]", 0, 0}});
    constexpr int fromPacks = 5 + 30 + 50 + 80;
    EXPECT_EQ(stock(BoosterKind::RareCharm), fromPacks);
    EXPECT_EQ(stock(BoosterKind::Walls), fromPacks + 5 + 25);
    EXPECT_EQ(stock(BoosterKind::Bouncer), fromPacks + 50);
    EXPECT_FALSE(sees("No Ads"));

    pick("currencyStoreButton");
    const std::string row = "productosCurrencyStore";
    sell({{row + "[0]", 100, 0},
          {row + "[1]", 500, 0},
          {row + "[2]", 2000, 0},
          {row + "[3]", 0, 20},
          {row + "[4]", 0, 80},
          {row + "[5]", 0, 250},
          {row + "[6]", 50, 250}});
    const std::vector<std::string> earned = sent("EarnVirtualCurrency");
    EXPECT_THAT(std::vector(earned.end() - 2, earned.end()),
                ElementsAre(HasSubstr("Buy Currency Tip"), HasSubstr("Buy Currency Counter")));
    click("currencyStoreBack");
    click("botonAtras");
    waitUntilFree();
    quit();

    EXPECT_TRUE(unconfirmedOrders().empty());
    EXPECT_EQ(saved("PLAYER_SPENDER_NUMBER"), StoredValue(20));
    EXPECT_EQ(saved("ofertasCompradasTotal"), StoredValue(7));
    EXPECT_EQ(saved("removeADS"), StoredValue(1));
    EXPECT_EQ(saved("b_ComproDesbloqueoBoosters"), StoredValue(1));
}

TEST_F(Shop, ChargesBoostersOnceAndPointsAShortPlayerToTheTips) {
    save({{"tipsBank", 8}});
    start();
    openShop();
    pick("boosters[0]");
    wait(0.1);
    EXPECT_FALSE(canClick("boosters[0]"));
    wait(2);
    pick("boosters[0]");
    EXPECT_EQ(state().tips, 0);

    wait(2.1);
    click("boosters[0]");
    wait(0.1);
    EXPECT_EQ(state().tips, 0);
    EXPECT_EQ(stock(BoosterKind::Walls), 2);
    EXPECT_TRUE(canClick("tips[0]"));
}

TEST_F(Shop, ScrollsEachSectionToTheSameSpot) {
    start();
    openShop();
    std::vector<float> heights;
    for (const auto& [section, first] : {std::pair(ShopSection::Counters, "counters[0]"),
                                         {ShopSection::Tips, "tips[0]"},
                                         {ShopSection::Boosters, "boostersPacks[0]"},
                                         {ShopSection::Top, "deals[0]"}}) {
        _CanvasShop.Scroll(section);
        for (const Spot& button : player().buttons())
            if (button.name == first)
                heights.push_back(button.position.y);
    }
    EXPECT_THAT(heights, testing::AllOf(testing::SizeIs(4), testing::Each(testing::FloatNear(0.295f, 0.03f))));
}

TEST_F(Shop, BringsAPlayerWhoWasShortOfTipsBack) {
    start();
    std::vector<bool> answers;
    const auto note = [&](bool covered) { answers.push_back(covered); };
    _Wallet.CheckCurrency(startTips, note);
    _Wallet.CheckCurrency(startTips + 1, note);
    click("botonAtras");
    EXPECT_THAT(answers, ElementsAre(true, false));

    _Wallet.CheckCurrency(startTips + 1, note);
    wait(1);
    buy("tips[0]");
    wait(2.1);
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_FALSE(canClick("botonAtras"));
    EXPECT_EQ(sent("OutOfTips").size(), 2u);
}

TEST_F(Shop, GrantsTheRestOfADealWithBadBoosterWords) {
    configure(R"({"_PACK1_BOOSTERS": "Charm", "_PACK2_BOOSTERS": "Nonsense,Surge", "_PACK2_TIPS": 7})");
    start();
    openShop();
    buy("deals[0]");
    wait(2.1);
    buy("deals[1]");
    EXPECT_EQ(state().tips, startTips + 100 + 7);
    EXPECT_THAT(sent("EarnBoost"), ElementsAre(HasSubstr("RareCharm"), HasSubstr("SurgeCounter")));
}

TEST_F(Shop, ShowsNoPriceForAProductThatTheCatalogueLacks) {
    startWith({.missing = {"bf_tips_003"}});
    openShop();
    EXPECT_FALSE(sees("99f"));
    EXPECT_EQ(_Store.tips[2].precio, "9.99f");
    EXPECT_EQ(_Store.tips[3].precio, "$19.99");
    EXPECT_EQ(Estatica.GetProductByID("sandbox.bf_tips_004"), Estatica.GetProductByID("bf_tips_004"));
}

TEST_F(Shop, RestoresNoAdsOnlyToAPlayerWhoBoughtIt) {
    const auto restore = [this] {
        start();
        openShop();
        pick("currencyStoreButton");
        pick("restorePurchaseb");
    };
    restore();
    EXPECT_TRUE(sees("Nothing to restore"));
    click("panelIA1Button");
    buy("productosCurrencyStore[7]");
    quit();

    save({{"removeADS", 0}});
    restore();
    click("sandboxBuy");
    wait(0.5);
    EXPECT_TRUE(sees("Purchase Restored!"));
    click("panelIA1Button");
    EXPECT_FALSE(sees("Restore purchases"));
    quit();
    EXPECT_EQ(saved("removeADS"), StoredValue(1));
    EXPECT_EQ(saved("ofertasCompradasTotal"), StoredValue(0));
}

} // namespace
} // namespace brinkfall
