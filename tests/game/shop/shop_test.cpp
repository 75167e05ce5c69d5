/*
 * Plays the shop through its named buttons and compares balances, booster stock, analytics events
 * and stored values with the store tables. A test may first write a save or a configuration, which
 * has to happen before the start; then it opens the shop and buys. Expected amounts are mostly
 * read from the global _Store while the game runs, and a default-built StoreTables{} supplies the
 * built-in values. Stored values are looked up only after quit() has ended the run.
 */
#include "engine/ui/label.h"
#include "game/boosters/booster_inventory.h"
#include "game/kit/format.h"
#include "game/kit/layers.h"
#include "game/shop/products.h"
#include "game/shop/store_tables.h"
#include "game/shop/wallet.h"
#include "game/state/estatica.h"
#include "game/state/tuning.h"
#include "support/shop_journey.h"

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Shop = ShopJourney;

int stock(BoosterKind kind) {
    return _Booster.GetInventarioBooster(kind).cantidad;
}

// One session buys everything, so balances are judged sale by sale as differences, while booster
// stock is checked once as a total. An item sold earlier therefore cannot disturb the row that
// follows it.
TEST_F(Shop, SellsEveryProductOfItsShelvesAndOfTheKiosk) {
    struct Sale {
        std::string item;
        // The gain expected from the sale, not the balance after it. Zero is a real expectation
        // too: a booster pack must leave both currencies untouched.
        int counters;
        int tips;
    };
    const auto sell = [this](std::initializer_list<Sale> sales) {
        for (const auto& [item, counters, tips] : sales) {
            const PlayState before = state();
            buy(item);
            // The balances are compared only after this pause, so a grant that takes longer to
            // arrive fails its row and also shows up in the difference of the next one.
            wait(5.6);
            EXPECT_EQ(state().counters - before.counters, counters) << item;
            EXPECT_EQ(state().tips - before.tips, tips) << item;
        }
    };
    start();
    openShop();
    EXPECT_TRUE(sees(listedPrice(products::deals[0])));
    EXPECT_FALSE(sees("99f"));
    const StoreTables& shelves = _Store;
    const auto& deals = shelves.deals;
    const auto& counters = shelves.counters;
    const auto& tips = shelves.tips;
    sell({{"deals[0]", deals[0].counters, deals[0].tips},
          {"deals[1]", deals[1].counters, deals[1].tips},
          {"deals[2]", deals[2].counters, deals[2].tips},
          {"deals[3]", 0, 0},
          {"counters[0]", counters[0].cantidad, 0},
          {"counters[1]", counters[1].cantidad, 0},
          {"counters[2]", counters[2].cantidad, 0},
          {"counters[3]", counters[3].cantidad, 0},
          {"counters[4]", counters[4].cantidad, 0},
          {"counters[5]", counters[5].cantidad, 0},
          {"tips[0]", 0, tips[0].cantidad},
          {"tips[1]", 0, tips[1].cantidad},
          {"tips[2]", 0, tips[2].cantidad},
          {"tips[3]", 0, tips[3].cantidad},
          {"tips[4]", 0, tips[4].cantidad},
          {"tips[5]", 0, tips[5].cantidad},
          {"boostersPacks[0]", 0, 0},
          {"boostersPacks[1]", 0, 0},
          {"boostersPacks[2]", 0, 0},
          {"boostersPacks[3]", 0, 0}});
    // A pack adds its cantidad to three booster kinds at once, which is why the same sum appears
    // in all three stock checks. With packs of 1, 2, 3 and 4, RareCharm would stand at 10, and
    // Walls at 10 plus the boosters of the first two deals.
    int fromPacks = 0;
    for (const ParCantidadPrecio& pack : shelves.boostersPacks)
        fromPacks += pack.cantidad;
    EXPECT_EQ(stock(BoosterKind::RareCharm), fromPacks);
    EXPECT_EQ(stock(BoosterKind::Walls), fromPacks + deals[0].numberOfBoosters + deals[1].numberOfBoosters);
    EXPECT_EQ(stock(BoosterKind::Bouncer), fromPacks + deals[2].numberOfBoosters);
    EXPECT_FALSE(sees("No Ads"));

    pick("currencyStoreButton");
    const std::string row = "productosCurrencyStore";
    const CurrencyStoreTuning& kiosk = _Currencystore;
    sell({{row + "[0]", kiosk.currencyItem1, 0},
          {row + "[1]", kiosk.currencyItem2, 0},
          {row + "[2]", kiosk.currencyItem3, 0},
          {row + "[3]", 0, kiosk.currencyItem4},
          {row + "[4]", 0, kiosk.currencyItem5},
          {row + "[5]", 0, kiosk.currencyItem6},
          {row + "[6]", kiosk.currencyItem7b, kiosk.currencyItem7a}});
    // The last kiosk item is the one that grants both currencies, so the two newest events must be
    // its tip and its counter, in that order.
    const std::vector<std::string> earned = sent("EarnVirtualCurrency");
    EXPECT_THAT(std::vector(earned.end() - 2, earned.end()),
                ElementsAre(HasSubstr("Buy Currency Tip"), HasSubstr("Buy Currency Counter")));
    click("currencyStoreBack");
    click("botonAtras");
    waitUntilFree();
    quit();

    EXPECT_TRUE(unconfirmedOrders().empty());
    // Twenty matches the purchases from the shelves alone, 4 + 6 + 6 + 4. With the seven kiosk
    // items the run buys 27 things in all.
    EXPECT_EQ(saved("PLAYER_SPENDER_NUMBER"), StoredValue(20));
    EXPECT_EQ(saved("ofertasCompradasTotal"), StoredValue(7));
    EXPECT_EQ(saved("removeADS"), StoredValue(1));
    EXPECT_EQ(saved("b_ComproDesbloqueoBoosters"), StoredValue(1));
}

/// The words on the sandbox store's own sheet.
std::vector<std::string> sheetWords(const Widget& widget = layer(Layer::System)) {
    std::vector<std::string> words;
    // An inactive widget ends the walk for its whole subtree, so words on active children of a
    // hidden panel are not collected.
    if (!widget.active)
        return words;
    if (const auto* label = dynamic_cast<const Label*>(&widget); label && !label->text.empty())
        words.push_back(label->text);
    // The recursion goes depth first and puts a label's own text before that of its children. The
    // inner call returns a fresh vector, so its strings can be moved out.
    for (const auto& child : widget.children())
        for (std::string& word : sheetWords(*child))
            words.push_back(std::move(word));
    return words;
}

TEST_F(Shop, TheSandboxSheetListsWhatThePackHoldsAndSaysWhatTheShopSays) {
    using testing::Contains;
    start();
    openShop();
    pick("deals[0]");
    // pick() leaves the purchase unconfirmed. Waiting until the sheet's buy button can be clicked
    // makes sure the sheet is up before its words are gathered; too early, the list could come
    // back empty.
    waitUntil([this] { return canClick("sandboxBuy"); });
    const Deal& deal = _Store.deals[0];
    const std::vector<std::string> words = sheetWords();
    EXPECT_THAT(words, Contains(withThousands(deal.counters)));
    EXPECT_THAT(words, Contains(withThousands(deal.tips)));
    EXPECT_THAT(words, Contains("x" + withThousands(deal.numberOfBoosters)));
    EXPECT_THAT(words, Contains("Sandbox store: nothing is charged"));
    EXPECT_TRUE(sees("Sandbox store: nothing is charged"));
    click("sandboxCancel");
}

TEST_F(Shop, ChargesBoostersOnceAndPointsAShortPlayerToTheTips) {
    // Enough for two of the first row, and no more.
    const TipoCantidadTips walls = StoreTables{}.boosters[0];
    save({{"tipsBank", 2 * int(walls.precio)}});
    start();
    openShop();
    pick("boosters[0]");
    wait(0.1);
    // Shortly after a purchase the button refuses another press, so a double tap is not charged
    // twice. Two seconds later it accepts the second purchase.
    EXPECT_FALSE(canClick("boosters[0]"));
    wait(2);
    pick("boosters[0]");
    EXPECT_EQ(state().tips, 0);

    wait(2.1);
    // The third press meets an empty balance. It must neither push the tips below zero nor add
    // stock, and it brings the first tips row within reach.
    click("boosters[0]");
    wait(0.1);
    EXPECT_EQ(state().tips, 0);
    EXPECT_EQ(stock(BoosterKind::Walls), 2 * walls.cantidad);
    EXPECT_TRUE(canClick("tips[0]"));
}

TEST_F(Shop, ScrollsEachSectionToTheSameSpot) {
    start();
    openShop();
    std::vector<float> heights;
    // Top comes last, so the list has to scroll back up from another section instead of merely
    // staying where it was.
    for (const auto& [section, first] : {std::pair(ShopSection::Counters, "counters[0]"),
                                         {ShopSection::Tips, "tips[0]"},
                                         {ShopSection::Boosters, "boostersPacks[0]"},
                                         {ShopSection::Top, "deals[0]"}}) {
        _CanvasShop.Scroll(section);
        for (const Spot& button : player().buttons())
            if (button.name == first)
                heights.push_back(button.position.y);
    }
    // The size check matters because Each() also holds for an empty list, which is what a misspelt
    // button name would leave.
    EXPECT_THAT(heights, testing::AllOf(testing::SizeIs(4), testing::Each(testing::FloatNear(0.295f, 0.03f))));
}

TEST_F(Shop, BringsAPlayerWhoWasShortOfTipsBack) {
    start();
    std::vector<bool> answers;
    // The answer can arrive long after CheckCurrency() was called, so the callback writes into a
    // vector that outlives all three checks.
    const auto note = [&](bool covered) { answers.push_back(covered); };
    _Wallet.CheckCurrency(startTips, note);
    // One tip more than the balance. Leaving through botonAtras settles this check with false; the
    // same request below is settled with true by buying tips[0], which also takes the player out
    // of the shop.
    _Wallet.CheckCurrency(startTips + 1, note);
    click("botonAtras");
    EXPECT_THAT(answers, ElementsAre(true, false));

    _Wallet.CheckCurrency(startTips + 1, note);
    wait(1);
    buy("tips[0]");
    wait(2.1);
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_FALSE(canClick("botonAtras"));
    // Only the two checks above the balance report an event; the one for exactly startTips does
    // not.
    EXPECT_EQ(sent("OutOfTips").size(), 2u);
}

TEST_F(Shop, GrantsTheRestOfADealWithBadBoosterWords) {
    // An unknown word costs only itself: Nonsense is passed over, while Surge and the 7 tips of
    // the same deal are still granted.
    configure(R"({"_PACK1_BOOSTERS": "Charm", "_PACK2_BOOSTERS": "Nonsense,Surge", "_PACK2_TIPS": 7})");
    start();
    openShop();
    buy("deals[0]");
    wait(2.1);
    buy("deals[1]");
    EXPECT_EQ(state().tips, startTips + _Store.deals[0].tips + 7);
    EXPECT_THAT(sent("EarnBoost"), ElementsAre(HasSubstr("RareCharm"), HasSubstr("SurgeCounter")));
}

TEST_F(Shop, ShowsNoPriceForAProductThatTheCatalogueLacks) {
    startWith({.missing = {std::string(products::tips[2])}});
    openShop();
    EXPECT_FALSE(sees("99f"));
    // The missing product keeps its built-in price in the table, while its neighbour takes the
    // price from the catalogue.
    EXPECT_EQ(_Store.tips[2].precio, StoreTables{}.tips[2].precio);
    EXPECT_EQ(_Store.tips[3].precio, listedPrice(products::tips[3]));
    // A product is found under its bare name as well as with the prefix in front.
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

    // Clearing the flag in the save makes the game forget the purchase, so the second restore has
    // to learn of it from the store.
    save({{"removeADS", 0}});
    restore();
    click("sandboxBuy");
    wait(0.5);
    EXPECT_TRUE(sees("Purchase Restored!"));
    click("panelIA1Button");
    EXPECT_FALSE(sees("Restore purchases"));
    quit();
    EXPECT_EQ(saved("removeADS"), StoredValue(1));
    // Neither the purchase of this item nor its restoration counts as a bought offer.
    EXPECT_EQ(saved("ofertasCompradasTotal"), StoredValue(0));
}

} // namespace
} // namespace brinkfall
