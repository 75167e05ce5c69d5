/*
 * Plays the charm collection through the running game: charms are dropped, sets completed, shows
 * confirmed and charms sold, and the tests read ranks, powers and counters back. Each test first
 * calls startWith, which puts the charm counts into a save and starts the game from it. The other
 * helpers then act as a player would, and they wait between steps because falls, shows and panels
 * take game time. Some tests skip the fall and change _Charm directly, to bring about an exact
 * order of events.
 */
#include "game/charms/charm_bank.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/machine/table_layout.h"
#include "game/menus/badges.h"
#include "game/state/tuning.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

class CharmPlay : public Journey {
protected:
    /// Starts with these counts in every family.
    void startWith(std::array<int, charmColorCount> counts, int level = 40) {
        auto families = CharmCollection::emptyLevels();
        // Each family gets the same four counts, in the order blue, green, pink, purple. The rank
        // is the lowest of them, so {3, 3, 0, 3} is rank 0 and lacks only pink.
        for (CharmLevel& family : families)
            family.color = counts;
        saveVeteran(level, {{"charmsbank", writeCharmBank(families)}});
        start();
        wait(1);
    }

    /// Lets a charm fall into the tray.
    void win(int id, CharmColor color) {
        // The count is read before the drop because the save may already hold charms of this
        // colour; only a rise shows that this one has arrived.
        const int before = _Charm.GetCharmLevelByID(id).color[indexOf(color)];
        // The drop point lies just past the brink, so the charm falls without needing a push.
        _Drop.SoltarCharmNoGUI(id, color, Vec3(table::middleX, table::bedTop, table::brinkZ + 0.4f));
        waitUntil([&] { return _Charm.GetCharmLevelByID(id).color[indexOf(color)] > before; });
        wait(0.1);
    }

    void openPanel() {
        click("menuCollectionButton");
        click("charmsButton");
        wait(0.6);
    }

    void closePanel() {
        click("flechaAtrasPanelCharm");
        waitUntilFree(2);
    }

    // Successive panels share one button, so the words are awaited first; otherwise the click
    // could land on the panel before the intended one.
    void confirm(std::string_view words) {
        waitUntil([&] { return sees(words); });
        wait(0.6);
        click("botonPanelinfo");
    }
};

TEST_F(CharmPlay, TheFirstTwoSetsGetTheShowAndTheThirdAToast) {
    // Only pink is missing, so the blue charm completes nothing. Each pink one then completes a
    // set, for ranks 1, 2 and 3.
    startWith({3, 3, 0, 3});
    win(12, CharmColor::Blue);
    EXPECT_TRUE(sees("Charm collected!"));
    for (const std::string rank : {"RANK 1", "RANK 2"}) {
        win(12, CharmColor::Pink);
        EXPECT_TRUE(state().paused);
        click("panelFamilyCompleteBoton");
        wait(0.5);
        EXPECT_FALSE(sees(rank));
        // This click comes while the show is still running and must sell nothing. Had it taken the
        // pink charm, the rank would have fallen back and its text would not appear below.
        player().click("sellButton[12][2]");
        EXPECT_FALSE(canClick("flechaAtrasPanelCharm"));
        wait(3);
        EXPECT_TRUE(sees(rank));
        EXPECT_TRUE(canClick("sellButton[12][2]"));
        closePanel();
    }
    // The third set brings a toast and leaves the machine running, but the power of family 12 must
    // still rise with the rank.
    win(12, CharmColor::Pink);
    EXPECT_TRUE(sees("Full Charm set!"));
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(_CanvasNotificacion.lastEventCharmIndex, 12);
    EXPECT_EQ(_Charm.extraBouncerTime, 1);
}

TEST_F(CharmPlay, ASalePaysAndLowersTheRankAndStopsAtNone) {
    // Green is the scarcest colour, so the rank is 1 and the offline time 9.5. Selling that one
    // charm brings them to 0 and 10.
    startWith({2, 1, 2, 2});
    openPanel();
    const int before = state().counters;
    EXPECT_EQ(_Charm.regenerationOffTime, 9.5f);
    click("sellButton[2][1]");
    EXPECT_FALSE(canClick("sellButton[2][1]"));
    // With the button already dead, the method is called directly to show that it too refuses at a
    // count of zero. The counters rise by one in total, from the first sale only.
    canvas().VenderCharm(2, CharmColor::Green);
    EXPECT_EQ(state().counters, before + 1);
    EXPECT_THAT(_Charm.GetCharmLevelByID(2).color, testing::ElementsAre(2, 0, 2, 2));
    EXPECT_EQ(_Charm.regenerationOffTime, 10);
    EXPECT_TRUE(sees("RANK 0"));
    closePanel();
}

TEST_F(CharmPlay, AShowWaitsForTheMachineAndSurvivesTheSaleOfItsSet) {
    startWith({1, 1, 0, 1});
    openPanel();
    // The set is completed while the panel is open, so its show has to wait. The sale of the blue
    // charm then breaks the set again, and the show must still come once the panel is closed.
    _Charm.SumarColorACharm(2, CharmColor::Pink);
    machine().CheckCharmLevelUp(_Charm.GetCharmLevelByID(2), false);
    wait(3);
    EXPECT_FALSE(canClick("panelFamilyCompleteBoton"));
    click("sellButton[2][0]");
    // A plain click replaces closePanel here: the waiting show comes next, so the game is not yet
    // free. The show's button leads back to the panel, which closePanel then shuts.
    click("flechaAtrasPanelCharm");
    click("panelFamilyCompleteBoton");
    closePanel();
}

TEST_F(CharmPlay, SetsCompletedTogetherAreShownInTurnAndCountedAsSeen) {
    startWith({1, 1, 1, 0});
    // Both sets are complete before either show is confirmed, so the second must be kept until the
    // first is over.
    for (const int id : {2, 3}) {
        _Charm.SumarColorACharm(id, CharmColor::Purple);
        machine().CheckCharmLevelUp(_Charm.GetCharmLevelByID(id), false);
    }
    for (const std::string_view text : {"refill offline", "turn Silver"}) {
        waitUntil([this] { return canClick("panelFamilyCompleteBoton"); }, 5);
        EXPECT_TRUE(sees(text));
        click("panelFamilyCompleteBoton");
        wait(4);
        closePanel();
    }
    // A pause with no further button shows that neither show is repeated.
    wait(4);
    EXPECT_FALSE(canClick("panelFamilyCompleteBoton"));
    for (const int id : {2, 3})
        EXPECT_EQ(Estatica.GetFamiliaStat(id)->vecesMostradoFamiliaCompleta, 1) << id;
}

TEST_F(CharmPlay, TwoUnlocksAreShownInTurnAndTheMachineRunsAgain) {
    startWith({}, 5);
    EXPECT_THAT(_Charm.GetUnlockedCharms(), testing::SizeIs(2));
    machine().PauseGame();
    canvas().OpenCharmPanelEspecial({2, 3}, CharmPresentation::Unlock);
    // A charm's name must stay hidden until its own unlock has been confirmed, which is why
    // OFFLINE and then SILVER are checked between the confirmations.
    EXPECT_FALSE(sees("OFFLINE"));
    confirm("collect Charms!");
    confirm("refill faster");
    EXPECT_FALSE(sees("SILVER"));
    confirm("Silver Counters are");
    EXPECT_TRUE(sees("SILVER"));
    waitUntilFree(3);
    openPanel();
    closePanel();
}

TEST_F(CharmPlay, TopRanksStrengthenBoostersAndSpecialCounters) {
    // Each rank is measured in a session of its own. The results are differences or remaining
    // times, so the two runs can be compared without fixing the base tuning values here.
    const auto measure = [this](int rank) {
        startWith({rank, rank, rank, rank});
        const PlayState before = state();
        machine().CollectSpecialCounter(SpecialCounterKind::Counter);
        const PlayState after = state();
        machine().AparecerWall();
        const int walls = machine().tiempoMurosLeft;
        machine().AparecerBouncer();
        const int bouncer = machine().tiempoBouncerLeft;
        machine().Cascada();
        wait(4);
        const Vec2 special(after.counters - before.counters, after.exp - before.exp);
        const int cascade = state().dropped - before.dropped;
        quit();
        return std::array{int(special.x), int(special.y), walls, bouncer, cascade};
    };
    const auto plain = measure(0);
    EXPECT_THAT(measure(30),
                testing::ElementsAre(plain[0] + 2, plain[1] + 2, plain[2] + 5, plain[3] + 5, plain[4] + 3));
}

TEST_F(CharmPlay, TheChancePowersActWhenTheirRollsSucceed) {
    startWith({});
    // A bonus of 100 makes each of these rolls certain, which takes chance out of the test.
    _Charm.silverChanceDropBonus = _Charm.chanceSaveCharmFromGutterBonus = _Charm.dropCharmsReductionBonus = 100;
    const auto charmsInPlay = [] { return std::ranges::count_if(_Pool.ingameCoins, &CoinScript::charm); };

    _Drop.Soltar(table::EntryA, CounterDrop::Tap);
    EXPECT_TRUE(_Pool.ingameCoins.back()->silverCoin);

    // This point lies to the left of the bed and short of the brink, so the charm would be lost if
    // it were not saved.
    _Drop.SoltarCharmNoGUI(2, CharmColor::Blue, Vec3(table::bedLeft - 0.25f, table::bedTop, table::brinkZ - 0.4f));
    waitUntil([this] { return sees("Charm saved!"); }, 5);

    // The count is taken after the rescue, since the charm dropped above may still be in play.
    const auto before = charmsInPlay();
    for (PinScript& pin : machine().pinsOf(1))
        machine().litPinsOf(1).push_back(&pin);
    machine().CheckAllPinActive();
    wait(1.5);
    EXPECT_EQ(charmsInPlay(), before + 2);

    _Charm.bulldozerExtraPushWeight = 100;
    machine().Dozer();
    // The dozer must still be on when its counter reaches the usual maximum; that is how the extra
    // push shows.
    waitUntil([] { return machine().pusher.contadorDozer == _Dozer._PUSHER_DOZER_MAX_TIMES; });
    EXPECT_TRUE(machine().pusher.dozerOn);
}

TEST_F(CharmPlay, TheLevelUpThatBringsCharmsLeadsBackToARunningMachine) {
    startWith({}, 1);
    EXPECT_EQ(_Charm.GetUnlockedCharms().at(0).name, "OFFLINE");
    // The experience given is exactly the threshold in row 2 of the table, which must be enough to
    // reach level 2.
    machine().CheckLevelUp(Estatica.levelTable[2].exp);
    click("levelUpPanelButton");
    openPanel();
    confirm("collect Charms!");
    confirm("refill faster");
    waitUntilFree(5);
    EXPECT_EQ(state().level, 2);
    openPanel();
    EXPECT_TRUE(sees("OFFLINE"));
    closePanel();
}

} // namespace
} // namespace brinkfall
