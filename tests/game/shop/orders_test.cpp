/*
 * Checks that a paid order is granted exactly once, whatever happens between the payment and its
 * confirmation. `termsOf` describes each way of selling, and `Sales` uses it to bring the game up
 * to the store's question and later to compare what was granted. Over that run the suites that
 * kill the game at a chosen step and those that deliver the order late. The remaining tests cover
 * a locked save, damaged marks, repeated deliveries and purchases that fail.
 */
#include "engine/core/log.h"
#include "game/hud/canvas_controller.h"
#include "game/shop/products.h"
#include "game/shop/store_tables.h"
#include "game/state/tuning.h"
#include "platform/desktop/save_file.h"
#include "support/captured_warnings.h"
#include "support/shop_journey.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace brinkfall {
namespace {

using Orders = ShopJourney;
using Reason = PurchaseFailure::Reason;

/// Each way of selling that grants in a way of its own.
enum class Sale { ShopDeal, KioskCounters, KioskTips, KioskPack, KioskNoAds, Sale1, Sale2, Welcome1, Welcome2 };

struct Goods {
    int counters = 0;
    int tips = 0;
    bool noAds = false;
};

struct Terms {
    const char* name; ///< As a test's name.
    Goods goods;
    const char* accept;        ///< The button that asks the store.
    bool kiosk = false;        ///< Sold in the shop's older store.
    bool connecting = true;    ///< Waits on the purchase panel, rather than in the shop.
    bool countsAsOffer = true; ///< Raises the count of the canvas's purchases.
};

/// The goods come from the game's own tables, which hold the remote values only while a game runs.
Terms termsOf(Sale sale) {
    const Deal& deal = _Store.deals[0];
    const CurrencyStoreTuning& kiosk = _Currencystore;
    const InterstitialTuning& sales = _Interestialoffer;
    switch (sale) {
    case Sale::ShopDeal: return {"ShopDeal", {deal.counters, deal.tips}, "deals[0]", false, false, false};
    case Sale::KioskCounters: return {"KioskCounters", {kiosk.currencyItem1, 0}, "productosCurrencyStore[0]", true};
    case Sale::KioskTips: return {"KioskTips", {0, kiosk.currencyItem4}, "productosCurrencyStore[3]", true};
    case Sale::KioskPack:
        // The pack's fields run the other way round from `Goods`: 7b holds the counters and 7a the
        // tips.
        return {"KioskPack", {kiosk.currencyItem7b, kiosk.currencyItem7a}, "productosCurrencyStore[6]", true};
    case Sale::KioskNoAds: return {"KioskNoAds", {0, 0, true}, "productosCurrencyStore[7]", true, true, false};
    case Sale::Sale1:
        return {"Sale1", {sales.interestialOffer1a, sales.interestialOffer1b}, "botonAceptarInterestialSales1"};
    // This sale also brings walls and a charm, which `Goods` has no place for and `expectGranted`
    // does not compare.
    case Sale::Sale2: return {"Sale2", {0, sales.interestialOffer2a}, "botonAceptarInterestialSales2"};
    case Sale::Welcome1: return {"Welcome1", {_Welcomeoffer.welcomeOffer1a, 0}, "botonAceptarWelcomeOffer1"};
    case Sale::Welcome2: return {"Welcome2", {_Welcomeoffer.welcomeOffer2a, 0}, "botonAceptarWelcomeOffer2"};
    }
    return {};
}

constexpr Sale everySale[] = {Sale::ShopDeal, Sale::KioskCounters, Sale::KioskTips, Sale::KioskPack, Sale::KioskNoAds,
                              Sale::Sale1,    Sale::Sale2,         Sale::Welcome1,  Sale::Welcome2};

/// Plays a sale from the start of a game as far as the store's question.
class Sales : public ShopJourney {
protected:
    /// The save and the remote values that bring the sale's screen up.
    void prepare(Sale sale) {
        if (sale == Sale::Welcome1) {
            save({{"welcomeOfferHoy", "d1m1"}});
            configure(R"({"_LEVEL_WELCOME_RULE": 1})");
        } else if (sale == Sale::Welcome2) {
            save({{"welcomeOfferHoy", "d1m1"}, {"ofertasCompradasTotal", 1}});
        }
    }

    // The save and the remote values must be in place before the boot, and the terms are read
    // after it, when the tables hold the remote values. It returns with the store's question open
    // and nothing paid.
    void ask(Sale sale, const SandboxStore::Faults& faults = {}) {
        prepare(sale);
        boot();
        store().faults = faults;
        const Terms terms = termsOf(sale);
        // A welcome offer comes up by itself at the start, so waiting for a free screen first
        // would never end.
        if (sale != Sale::Welcome1 && sale != Sale::Welcome2)
            waitUntilFree();
        if (sale == Sale::Sale1)
            canvas().OpenInterstitalSales1();
        if (sale == Sale::Sale2)
            canvas().OpenInterstitalSales2();
        if (sale == Sale::ShopDeal || terms.kiosk)
            openShop();
        if (terms.kiosk)
            pick("currencyStoreButton");
        pick(terms.accept);
        waitUntil([this] { return canClick("sandboxBuy"); });
    }

    /// What the player was given by the sale, so many times.
    void expectGranted(Sale sale, int times) {
        const Terms terms = termsOf(sale);
        EXPECT_EQ(state().counters, startCounters + terms.goods.counters * times);
        EXPECT_EQ(state().tips, startTips + terms.goods.tips * times);
        EXPECT_EQ(Estatica.removeADS, terms.goods.noAds && times > 0);
        // The save for the second welcome offer already holds one purchase.
        const int offersBefore = sale == Sale::Welcome2 ? 1 : 0;
        EXPECT_EQ(Estatica.ofertasCompradasTotal, offersBefore + (terms.countsAsOffer ? times : 0));
        if (sale == Sale::ShopDeal) {
            EXPECT_EQ(prefs().getInt("PLAYER_SPENDER_NUMBER"), times);
        }
    }
};

/// How often `words` stand in `text`.
int count(std::string_view text, std::string_view words) {
    int found = 0;
    // Goes on one character after each find, so overlapping finds count: "aa" stands twice in
    // "aaa".
    for (size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1))
        ++found;
    return found;
}

enum class Step { Asked, Paid, ResultShown, GrantedInMemory, Saved, Confirmed };
// Indexed by the value of `Step`, so both must keep the same order.
constexpr const char* stepNames[] = {"Asked", "Paid", "ResultShown", "GrantedInMemory", "Saved", "Confirmed"};

// Each test takes one sale and the step at which the game is killed.
class KilledPurchase : public Sales, public testing::WithParamInterface<std::tuple<Sale, Step>> {
protected:
    Sale sale() const { return std::get<0>(GetParam()); }

    void reach(Step step) {
        // This signal cannot be caught, so no destructor runs and nothing more is written, as when
        // the system ends the app.
        if (step == std::get<1>(GetParam()))
            raise(SIGKILL);
    }

    /// The steps come in another order on each screen; the kill comes at the first sign of the step.
    void buy() {
        ask(sale());
        reach(Step::Asked);
        bool granted = false;
        enableDebugLog(true);
        // Two steps are known only by how their log lines begin, so rewording those messages would
        // keep the kill from coming. The kill strikes inside the log call, before the code after
        // it can run.
        listenToLog([&](LogLevel, std::string_view line) {
            granted = granted || line.starts_with("Granted order");
            if (line.starts_with("Granted order"))
                reach(Step::GrantedInMemory);
            if (line.starts_with("Confirmed order"))
                reach(Step::Confirmed);
        });
        click("sandboxBuy");
        reach(Step::Paid);
        // Long enough for each screen to finish, and a limit if the step never comes. Each round
        // either closes the result panel or runs one frame.
        for (int frames = 0; frames < 600; ++frames) {
            if (canClick("panelIA1Button")) {
                reach(Step::ResultShown);
                player().click("panelIA1Button");
            } else {
                player().runFrame();
            }
            // Checked at the end of the round, so the click or frame in which the order was
            // granted has run to its end, unlike at `GrantedInMemory`.
            if (granted)
                reach(Step::Saved);
        }
    }
};

TEST_P(KilledPurchase, IsGrantedExactlyOnceIfItWasPaid) {
    // The game plays and dies in a child process. The parent shares none of its later memory and
    // sees only what reached the disk, as a restarted game would.
    const pid_t game = fork();
    if (game == 0) {
        try {
            buy();
        } catch (const std::exception& error) {
            logError("{}", error.what());
        }
        // Reached only if the kill never came. It leaves at once, so that the child does not go on
        // to run the other tests, and the parent sees an exit instead of the signal.
        _exit(1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the step never came";
    const Step step = std::get<1>(GetParam());
    const int paid = step == Step::Asked ? 0 : 1;
    // Before the payment there is no order, after the confirmation none is open, and at each step
    // between them exactly one is.
    EXPECT_EQ(int(unconfirmedOrders().size()), step == Step::Confirmed ? 0 : paid);

    // The first start settles the open order, and the second shows that it is not granted again.
    for (int restarts = 0; restarts < 2; ++restarts) {
        start();
        wait(0.1);
        expectGranted(sale(), paid);
        EXPECT_TRUE(unconfirmedOrders().empty());
        quit();
    }
}

// Nine sales at six steps make 54 tests, with names such as Sale1_Paid.
INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledPurchase,
                         testing::Combine(testing::ValuesIn(everySale),
                                          testing::Values(Step::Asked, Step::Paid, Step::ResultShown,
                                                          Step::GrantedInMemory, Step::Saved, Step::Confirmed)),
                         [](const auto& info) {
                             // Runs while the tests are being registered, before any game, so only
                             // the name may be used here, not the amounts.
                             return std::string(termsOf(std::get<0>(info.param)).name) + "_" +
                                    stepNames[size_t(std::get<1>(info.param))];
                         });

class LatePurchase : public Sales, public testing::WithParamInterface<Sale> {};

TEST_P(LatePurchase, LetsThePlayerGoAndIsGrantedOnceWhenItComes) {
    // Read before the game starts, so only the fixed flags are used. `expectGranted` reads the
    // amounts afresh later.
    const Terms terms = termsOf(GetParam());
    ask(GetParam(), {.lateOrders = true});
    click("sandboxBuy");
    if (terms.connecting) {
        wait(1);
        EXPECT_TRUE(sees("Connecting..."));
        // The panel cannot be closed at first, only after a longer wait, so that a slow store does
        // not trap the player.
        EXPECT_FALSE(canClick("panelIA1Close"));
        wait(20);
        click("panelIA1Close");
    }
    // These sales were opened from the shop, which is still there and must be left too.
    if (GetParam() == Sale::ShopDeal || terms.kiosk)
        click("botonAtras");
    waitUntilFree();

    EXPECT_EQ(unconfirmedOrders().size(), 1u);
    // It comes twice before the store hears that it was granted.
    store().fetchPurchases();
    store().fetchPurchases();
    wait(0.1);
    expectGranted(GetParam(), 1);
    // The player has moved on, so the goods arrive without the result panel.
    EXPECT_FALSE(sees("Purchase Successful!"));
    EXPECT_TRUE(unconfirmedOrders().empty());
}

INSTANTIATE_TEST_SUITE_P(OfEachSale, LatePurchase, testing::ValuesIn(everySale),
                         [](const auto& info) { return std::string(termsOf(info.param).name); });

TEST_F(Orders, AreNotConfirmedWhileTheSaveCannotBeWritten) {
    start();
    openShop();
    pay("deals[0]");
    Database lock(folder.file("save.db"));
    // Takes SQLite's write lock from a second connection and holds it to the end of the test, so
    // the game cannot write its save when the panel is closed.
    lock.execute("BEGIN IMMEDIATE");
    click("panelIA1Button");
    wait(0.1);
    EXPECT_EQ(unconfirmedOrders().size(), 1u);
}

TEST_F(Orders, PayTheirOwnProductHoweverLateAndOftenTheyCome) {
    // With confirmations lost, the store keeps the order open and hands it over again at each
    // fetch.
    startWith({.confirmation = true, .lateOrders = true});
    click("botonPlusTips");
    wait(1);
    pick("tips[0]");
    click("sandboxBuy");
    wait(0.5);
    // Another product is asked for and cancelled while the first order is still out. The order
    // must pay for its own product, `tips[0]`, not for the one picked last.
    pick("tips[1]");
    click("sandboxCancel");
    click("panelIA1Button");

    for (int deliveries = 0; deliveries < 2; ++deliveries) {
        store().fetchPurchases();
        wait(0.1);
        EXPECT_EQ(state().tips, startTips + _Store.tips[0].cantidad);
        EXPECT_FALSE(sees("Purchase Successful!"));
    }
}

TEST_F(Orders, WhoseGrantedMarkHoldsGarbageAreToldOfOnceAtTheStartAndMended) {
    save({{"order:spoilt", "}{garbage"}, {"order:sound", 1}});
    CapturedWarnings warnings;
    // The store never hears them confirmed, so their marks stay.
    startWith({.confirmation = true});
    const std::string told = warnings.take();
    EXPECT_EQ(count(told, "\"order:spoilt\""), 1) << told;
    EXPECT_EQ(count(told, "order:sound"), 0) << told;
    quit();
    // The spoilt mark is replaced by a good one, so the order still counts as granted.
    EXPECT_EQ(saved("order:spoilt"), StoredValue(1));
}

TEST_F(Orders, KeepTheirGrantedMarksOnlyWhileTheStoreMayDeliverThemAgain) {
    const auto marks = [this] {
        return std::ranges::count_if(SaveFile(folder.path()).load().values,
                                     [](const auto& entry) { return entry.first.starts_with("order:"); });
    };
    // What long play left: the marks of orders that the store heard confirmed long ago.
    StoredValues old;
    for (int order = 0; order < 300; ++order)
        old.emplace(fmt::format("order:{:024x}", order), 1);
    save(old);
    // The store hears no confirmation, and so delivers the order again at each start.
    startWith({.confirmation = true});
    openShop();
    buy("deals[0]");
    quit();
    // The 300 old marks and the new order's own, which is needed because that order is still
    // unconfirmed.
    EXPECT_EQ(marks(), 301);
    EXPECT_EQ(unconfirmedOrders().size(), 1U);

    // At the first start the order comes again, is known by its mark, is not paid twice and is
    // confirmed, after which no mark is left. The second start shows that nothing is granted once
    // the mark is gone.
    for (int restart = 0; restart < 2; ++restart) {
        start();
        wait(1);
        EXPECT_EQ(state().tips, startTips + _Store.deals[0].tips) << "granted once";
        quit();
        EXPECT_EQ(marks(), 0);
        EXPECT_TRUE(unconfirmedOrders().empty());
    }
}

TEST_F(Orders, CountAsRestoredWhenTheStoreCallsThemDuplicatesInAnySpelling) {
    // The reason itself says nothing, so the name must be recognised despite its capitals,
    // underscore, hyphen and trailing space.
    startWith({.purchase = PurchaseFailure{.reason = Reason::Unknown, .reasonName = "DUPLICATE_trans-action "}});
    openShop();
    pay("deals[0]");
    EXPECT_TRUE(sees("Purchase Restored!"));
    click("panelIA1Button");
    EXPECT_EQ(state().tips, startTips + _Store.deals[0].tips);
}

TEST_F(Orders, ThatFailGrantNothingAndLeaveAWayBack) {
    struct Failure {
        const char* name;
        SandboxStore::Faults faults;
        // Null where the purchase fails before the store asks its question, so there is nothing to
        // answer.
        const char* answer = nullptr;
        bool disconnects = false;
    };
    const Failure failures[] = {
        {"no connection", {.connection = true}},
        {"no catalogue", {.productsFetch = true}},
        {"disconnected", {}, nullptr, true},
        {"missing", {.missing = {std::string(products::deals[0])}}},
        {"unavailable", {.unavailable = {std::string(products::deals[0])}}},
        {"cancelled", {.purchasesFetch = true}, "sandboxCancel"},
        {"declined", {.purchase = PurchaseFailure{.reason = Reason::PaymentDeclined}}, "sandboxBuy"},
        {"no product", {.ordersWithoutProduct = true}, "sandboxBuy"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        startWith(failure.faults);
        // Done after the start, so the connection is lost in a running game rather than missing
        // from the beginning.
        if (failure.disconnects)
            store().disconnect();
        openShop();
        pick("deals[0]");
        if (failure.answer)
            click(failure.answer);
        wait(0.5);
        EXPECT_TRUE(sees("Purchase Failed"));
        click("panelIA1Button");
        click("botonAtras");
        waitUntilFree();
        EXPECT_EQ(state().tips, startTips);
        // Each failure gets a game of its own, but the store's ledger is kept from one to the
        // next. The count after the loop therefore covers all eight: only the last one took a
        // payment, and its order stays open because nothing tells what to grant.
        quit();
    }
    EXPECT_EQ(unconfirmedOrders().size(), 1u) << "the order without a product";
}

TEST_F(Orders, FailPolitelyWhenTheLedgerIsDamaged) {
    // Not a readable database. The game must still start and open its shop, and only the purchase
    // may fail.
    folder.write("sandbox_store.db", std::string(2000, 'x'));
    start();
    openShop();
    pay("deals[0]");
    EXPECT_TRUE(sees("Purchase Failed"));
}

} // namespace
} // namespace brinkfall
