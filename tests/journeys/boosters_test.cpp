/*
 * Plays through the booster bank and the booster store by tapping buttons, then checks the
 * machine, the Tips, the events sent and the saved stock. The bank spends boosters already owned,
 * while the store charges Tips and uses the booster at once. A test first writes a save, then
 * starts the game and opens a panel from the machine. Buying usually closes the store, so a second
 * purchase has to open it again. What is saved is read after quitting.
 */
#include "game/boosters/booster_inventory.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/tuning.h"
#include "game/trophies/achievements.h"
#include "support/shop_journey.h"

#include <fmt/core.h>
#include <set>

namespace brinkfall {
namespace {

// Holds one count for each booster, parted by commas, in the order of indexOf.
constexpr auto stockKey = "inventarioBoostersData";

std::string buyButton(BoosterKind kind) {
    return "botonesCompraBoosterGUI[" + std::to_string(indexOf(kind)) + "]";
}

/// The booster's row of the store, as the game holds it.
const BoostStore& rowOf(BoosterKind kind) {
    return Estatica.GetBoostByID(kind);
}

class BoosterJourney : public ShopJourney {
protected:
    void openBank() {
        click("boosterInvertoryButton");
        wait(1);
    }
    void openStore() {
        openBank();
        click("boostStoreButton");
        wait(1);
    }
};

TEST_F(BoosterJourney, TheBankUsesWhatIsOwnedAndUnlocked) {
    // The second count is that of the Walls, which one use takes from 2 to 1. The other counts
    // must come through unchanged.
    saveVeteran(3, {{stockKey, "0,2,5,0,1,0,0"}});
    start();
    openBank();
    EXPECT_FALSE(canClick("cascadeButton"));
    EXPECT_TRUE(sees(fmt::format("Level {}", BoosterUnlocks::unlockLevelBooster[indexOf(BoosterKind::Cascade)])));
    click("wallsButton");
    waitUntilFree(1);
    EXPECT_TRUE(machine().b_MurosActivados);
    quit();
    EXPECT_EQ(saved(stockKey), StoredValue("0,1,5,0,1,0,0"));
}

TEST_F(BoosterJourney, TheToastsComeBackAfterTheStore) {
    saveVeteran(3);
    start();
    // Just enough for one purchase, so that the store does not send the player on to the shop.
    _Bank.tipsBank = rowOf(BoosterKind::Walls).cost;
    openStore();
    // The toasts are moved aside while the store is open, and the purchase that closes it has to
    // put them back.
    EXPECT_NE(canvas().padreMensajesPool->position, Vec2(0));
    click(buyButton(BoosterKind::Walls));
    waitUntilFree(1);
    EXPECT_EQ(canvas().padreMensajesPool->position, Vec2(0));
}

TEST_F(BoosterJourney, ADamagedStockLosesOnlyWhatCannotBeRead) {
    saveVeteran(3, {{stockKey, "4,x,-2,1"}});
    start();
    quit();
    // The unreadable and the negative count become 0, and so do the three that the text is too
    // short to hold. The 1 keeps its place.
    EXPECT_EQ(saved(stockKey), StoredValue("4,0,0,1,0,0,0"));
}

TEST_F(BoosterJourney, ARandomBoosterIsAnUnlockedOneOrElseTheFirst) {
    using enum BoosterKind;
    // At level 0 nothing is unlocked, so the draw falls back on the first booster. At level 7
    // three are open, and a hundred draws leave next to no chance of missing one if they are
    // equally likely.
    for (const auto& [level, expected] :
         {std::pair{0, std::set{SurgeCounter}}, std::pair{7, std::set{SurgeCounter, Walls, Cascade}}}) {
        saveVeteran(level);
        start();
        std::set<BoosterKind> drawn;
        for (int i = 0; i < 100; ++i)
            drawn.insert(_Booster.GetRandomBooster().index);
        EXPECT_EQ(drawn, expected);
        quit();
    }
}

TEST_F(BoosterJourney, TheStoreChargesForABouncerButNotForASecondWhileItIsUpThoughBothCountForTheTrophy) {
    saveVeteran(15, {{"tipsBank", 5}});
    start();
    const auto boostersUsed = [] {
        return Estatica.GetAchievementStatus(_Achievements.describe(Tipos_trofeos::Booster_Surger).id)->exp;
    };
    const int usedBefore = boostersUsed();
    openStore();
    EXPECT_FALSE(canClick(buyButton(BoosterKind::Bulldozer)));
    click(buyButton(BoosterKind::Bouncer));
    EXPECT_EQ(state().tips, 5 - rowOf(BoosterKind::Bouncer).cost);
    waitUntilFree(1);
    EXPECT_TRUE(machine().b_BouncerActivado);

    openStore();
    const int tips = state().tips;
    // The Bouncer is still up, so this costs nothing, yet it raises the trophy's count from one
    // use to two.
    click(buyButton(BoosterKind::Bouncer));
    EXPECT_EQ(state().tips, tips);
    EXPECT_EQ(boostersUsed(), usedBefore + 2);
    // The free use leaves the store open, so the player has to go back by the arrow.
    click("flechaAtrasPanelBoost");
    waitUntilFree(1);
}

TEST_F(BoosterJourney, APlayerShortOfTipsPaysOnTheWayBackFromTheShopIfTheyCan) {
    // Before the game runs, its table is the one that it is built with.
    const int shortOfWalls = BoosterStoreTuning{}.boostStoreList[indexOf(BoosterKind::Walls)].cost - 1;
    saveVeteran(3, {{"tipsBank", shortOfWalls}});
    start();
    openStore();
    // One Tip short, so this leads to the shop. Leaving it empty-handed must neither charge nor
    // use the booster.
    click(buyButton(BoosterKind::Walls));
    wait(1);
    click("botonAtras");
    wait(1);
    EXPECT_EQ(state().tips, shortOfWalls);

    click(buyButton(BoosterKind::Walls));
    wait(1);
    // The purchase of Tips completes the waiting booster without a second tap on its button. One
    // event is expected below, so the abandoned try must not have sent any.
    buy("tips[0]");
    waitUntilFree();
    EXPECT_TRUE(machine().b_MurosActivados);
    EXPECT_THAT(sent("UseBoost"), testing::ElementsAre(testing::HasSubstr(fmt::format(
                                      R"("BoostType":"Walls","Cost":{})", rowOf(BoosterKind::Walls).cost))));
}

TEST_F(BoosterJourney, UnlockingAllOpensTheLocksInTurnAndGivesOneFreeUse) {
    saveVeteran(12, {{"tipsBank", 25}});
    start();
    openStore();
    const int tips = state().tips;
    const int price = Estatica.GetBoostByID(BoosterKind::UnlockAll).cost;
    click(buyButton(BoosterKind::UnlockAll));
    // The bare click reports whether the tap was taken. A second tap while the locks are opening
    // must be refused, or the price would be charged twice.
    EXPECT_FALSE(player().click(buyButton(BoosterKind::UnlockAll)));
    // The locks open one after another, so the message may come only after seven seconds and
    // within the eighth.
    wait(7);
    EXPECT_FALSE(sees("WELL DONE"));
    waitUntil([this] { return sees("WELL DONE"); }, 1);
    // The message's button wakes between 0.25 and 0.45 seconds after the message appears.
    wait(0.25);
    EXPECT_FALSE(canClick("botonPanelinfo")) << "a button that would swallow the tap must look it";
    wait(0.2);
    EXPECT_TRUE(player().click("botonPanelinfo"));
    wait(0.5);
    EXPECT_FALSE(sees("WELL DONE"));
    click(buyButton(BoosterKind::BulldozerWalls));
    wait(0.2);
    EXPECT_TRUE(machine().b_MurosActivados);
    EXPECT_EQ(state().tips, tips - price) << "the first use after unlocking is free";

    // The free use is spent, but the unlocking itself is saved and outlasts the game.
    openStore();
    EXPECT_FALSE(sees("FREE"));
    quit();
    EXPECT_EQ(saved("b_ComproDesbloqueoBoosters"), StoredValue(1));
}

} // namespace
} // namespace brinkfall
