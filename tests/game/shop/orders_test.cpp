#include "engine/core/log.h"
#include "support/shop_journey.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace brinkfall {
namespace {

using Orders = ShopJourney;
using Reason = PurchaseFailure::Reason;

enum class Step { Asked, Paid, ResultShown, GrantedInMemory, Saved, Confirmed };

class KilledPurchase : public ShopJourney, public testing::WithParamInterface<Step> {
protected:
    void reach(Step step) {
        if (step == GetParam())
            raise(SIGKILL);
    }

    void buyADeal() {
        start();
        openShop();
        pick("deals[0]");
        reach(Step::Asked);
        click("sandboxBuy");
        reach(Step::Paid);
        wait(1);
        reach(Step::ResultShown);
        enableDebugLog(true);
        listenToLog([this](LogLevel, std::string_view line) {
            if (line.starts_with("Granted order"))
                reach(Step::GrantedInMemory);
        });
        click("panelIA1Button");
        reach(Step::Saved);
        wait(0.1);
        reach(Step::Confirmed);
    }
};

TEST_P(KilledPurchase, IsGrantedExactlyOnceIfItWasPaid) {
    const pid_t game = fork();
    if (game == 0) {
        try {
            buyADeal();
        } catch (const std::exception& error) {
            logError("{}", error.what());
        }
        _exit(1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const int paid = GetParam() == Step::Asked ? 0 : 1;
    EXPECT_EQ(int(unconfirmedOrders().size()), GetParam() == Step::Confirmed ? 0 : paid);

    for (int restarts = 0; restarts < 2; ++restarts) {
        start();
        wait(0.1);
        EXPECT_EQ(state().counters, startCounters + 300 * paid);
        EXPECT_EQ(state().tips, startTips + 100 * paid);
        EXPECT_EQ(prefs().getInt("PLAYER_SPENDER_NUMBER"), paid);
        EXPECT_TRUE(unconfirmedOrders().empty());
        quit();
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledPurchase,
                         testing::Values(Step::Asked, Step::Paid, Step::ResultShown, Step::GrantedInMemory, Step::Saved,
                                         Step::Confirmed));

TEST_F(Orders, AreNotConfirmedWhileTheSaveCannotBeWritten) {
    start();
    openShop();
    pay("deals[0]");
    Database lock(folder.file("save.db"));
    lock.execute("BEGIN IMMEDIATE");
    click("panelIA1Button");
    wait(0.1);
    EXPECT_EQ(unconfirmedOrders().size(), 1u);
}

TEST_F(Orders, PayTheirOwnProductHoweverLateAndOftenTheyCome) {
    startWith({.confirmation = true, .lateOrders = true});
    click("botonPlusTips");
    wait(1);
    pick("tips[0]");
    click("sandboxBuy");
    wait(0.5);
    pick("tips[1]");
    click("sandboxCancel");
    click("panelIA1Button");

    for (int deliveries = 0; deliveries < 2; ++deliveries) {
        store().fetchPurchases();
        wait(0.1);
        EXPECT_EQ(state().tips, startTips + 180);
        EXPECT_FALSE(sees("Purchase Successful!"));
    }
}

TEST_F(Orders, CountAsRestoredWhenTheStoreCallsThemDuplicatesInAnySpelling) {
    startWith({.purchase = PurchaseFailure{.reason = Reason::Unknown, .reasonName = "DUPLICATE_trans-action "}});
    openShop();
    pay("deals[0]");
    EXPECT_TRUE(sees("Purchase Restored!"));
    click("panelIA1Button");
    EXPECT_EQ(state().tips, startTips + 100);
}

TEST_F(Orders, ThatFailGrantNothingAndLeaveAWayBack) {
    struct Failure {
        const char* name;
        SandboxStore::Faults faults;
        const char* answer = nullptr;
        bool disconnects = false;
    };
    const Failure failures[] = {
        {"no connection", {.connection = true}},
        {"no catalogue", {.productsFetch = true}},
        {"disconnected", {}, nullptr, true},
        {"missing", {.missing = {"bf_pack2_001"}}},
        {"unavailable", {.unavailable = {"bf_pack2_001"}}},
        {"cancelled", {.purchasesFetch = true}, "sandboxCancel"},
        {"declined", {.purchase = PurchaseFailure{.reason = Reason::PaymentDeclined}}, "sandboxBuy"},
        {"no product", {.ordersWithoutProduct = true}, "sandboxBuy"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        startWith(failure.faults);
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
        quit();
    }
    EXPECT_EQ(unconfirmedOrders().size(), 1u) << "the order without a product";
}

TEST_F(Orders, FailPolitelyWhenTheLedgerIsDamaged) {
    folder.write("sandbox_store.db", std::string(2000, 'x'));
    start();
    openShop();
    pay("deals[0]");
    EXPECT_TRUE(sees("Purchase Failed"));
}

} // namespace
} // namespace brinkfall
