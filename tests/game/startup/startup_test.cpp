/*
 * Starts the game from prepared saves and checks what the start does: the boot bar, the openers
 * that come up, the state of the table, and the prizes and links it handles. Many tests drive the
 * start through Journey and read the result from the game's globals; the order of the openers is
 * read back from the analytics log instead. Saves and configuration have to be written before
 * boot() or start(), and a second start within a test sees what the first one stored.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/startup/boot_scene.h"
#include "game/state/bank.h"
#include "game/state/services.h"
#include "game/wheels/wheel_prizes.h"
#include "game/wheels/wheel_systems.h"
#include "support/captured_warnings.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Startup : public Journey {
protected:
    /// The numbers of the flow's traces in the first second after the load, as " 8 10 12 ".
    std::string tracesOfAStart() {
        // Emptying the log first keeps traces of an earlier start out of the result, since one
        // test may call this several times.
        folder.write("analytics.jsonl", "");
        boot();
        waitUntil([] { return Estatica.b_YaCargoPlayerPrefs; });
        wait(1);
        quit();

        // The blanks at both ends let a caller search for whole numbers: " 8 10 " cannot match
        // inside " 18 10 ". Events without the Flow_ prefix are skipped, and Flow_12 adds "12 ".
        std::string traces = " ";
        std::istringstream lines(folder.read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (const std::string name = nlohmann::json::parse(line)["name"]; name.starts_with("Flow_"))
                traces += name.substr(5) + ' ';
        return traces;
    }

    static int questionCounters() {
        return int(
            std::ranges::count(_Pool.ingameCoins, SpecialCounterKind::Question, &CoinScript::specialCounterActivado));
    }
};

TEST_F(Startup, TheBootBarRacesHoldsAndEndsAt41) {
    boot();
    Loading_inicial scene;
    const Loader& loader = scene.loader();
    std::vector<std::string> percents;
    std::vector<std::string> lines{loader.hintBarsa->text};
    // The bar first runs far ahead of the real progress: 0.05 shows 22% and 0.08 shows 36%. From
    // 0.09 it holds at 40%, and at 0.9 it ends on 41%.
    for (const float progress : {0.f, 0.05f, 0.08f, 0.09f, 0.5f, 0.9f}) {
        scene.showProgress(progress);
        percents.push_back(loader.porcentaje->text);
        if (loader.hintBarsa->text != lines.back())
            lines.push_back(loader.hintBarsa->text);
    }
    EXPECT_THAT(percents, ElementsAre("0%", "22%", "36%", "40%", "40%", "41%"));
    EXPECT_FLOAT_EQ(loader.barra->fillAmount, 0.41f);
    // The list begins with the hint shown at the start and grows only when the text changes, so
    // two entries mean exactly one change.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Startup, ANewPlayerGoesStraightToAFullMachine) {
    configure(R"({"_START_COUNTERS": 64})");
    boot();
    waitUntil([this] { return state().started; }, 3);
    EXPECT_FALSE(sees("100%"));
    EXPECT_EQ(state().counters, 64);
    EXPECT_EQ(state().tips, _Bank._TIPS_SECOND_CURRENCY);
    EXPECT_EQ(questionCounters(), 2);
    EXPECT_EQ(Estatica.questions.size(), 366u);
    EXPECT_FALSE(Estatica.b_FuncionaPines);
    EXPECT_FALSE(machine().pusher.paused);
}

TEST_F(Startup, EachOpenerComesOnlyWhenItIsDue) {
    // The pro spinner's price as the game is built, for the saves that are written before it runs.
    const int proSpin = ProSpinner{}._PAY_PRO_SPINNER_COST;
    // Neighbouring cases sit on either side of a limit. One tip below the price gives 13 15, the
    // exact price gives 13 14; level 19 gives 17 20, level 20 gives 17 19. A damaged day marker
    // follows the same path as an empty one, but with a warning.
    const struct {
        const char* who;
        int level;
        StoredValues changes;
        const char* traces;
        bool warned = false;
    } cases[] = {
        {"has seen it all", 5, {{"tipsBank", proSpin - 1}}, " 8 10 12 13 15 21 22 32 33 "},
        {"first start of the day", 5, {{"dailySpinnerHoy", "d1m2"}}, " 8 10 11 "},
        {"can pay the pro spinner", 5, {{"tipsBank", proSpin}}, " 12 13 14 "},
        {"too low for an offer", 19, {{"welcomeOfferHoy", ""}}, " 15 16 17 20 22 32 "},
        {"high enough for one", 20, {{"welcomeOfferHoy", ""}}, " 15 16 17 19 "},
        {"has a damaged day marker", 20, {{"welcomeOfferHoy", "d31m13"}}, " 15 16 17 19 ", true},
        {"has bought before", 20, {{"welcomeOfferHoy", ""}, {"ofertasCompradasTotal", 1}}, " 15 16 17 18 "},
    };
    for (const auto& [who, level, changes, traces, warned] : cases) {
        saveVeteran(level, {{"tipsBank", 0}, {"ofertasCompradasTotal", 0}});
        // Written over the veteran's save, so a case replaces only the values it names and keeps
        // the zero tips and zero purchases of the line before.
        save(changes);
        CapturedWarnings warnings;
        EXPECT_THAT(tracesOfAStart(), HasSubstr(traces)) << who;
        EXPECT_EQ(warnings.take().find("\"welcomeOfferHoy\"") != std::string::npos, warned) << who;
    }
}

TEST_F(Startup, TheUpdateNoticeIsConsideredOnce) {
    const StoredValues returning{{"JUEGO_CARGADO_PRIMERA_VEZ", 1}, {"dailySpinnerHoy", "d1m3"}, {"actualLevel", 2}};
    save(returning);
    // Nothing is saved between the two starts. The first must itself record that the notice was
    // considered, or the second would pass 23 and 24 again.
    EXPECT_THAT(tracesOfAStart(), HasSubstr(" 22 23 24 "));
    EXPECT_THAT(tracesOfAStart(), HasSubstr(" 22 32 "));
}

TEST_F(Startup, ATableWithoutAQuestionGetsOneADay) {
    const StoredValues bareTable{{"gamePhysics", "normalCoin|0|none|5.5&1.2&2|90&0&0|0&0&0|True|True"}};
    saveVeteran(0, bareTable);
    save({{"PreguntaRespondidaHoy", "d28m2"}});
    start();
    EXPECT_EQ(questionCounters(), 1);
    quit();

    // The bare table is written again because the first run's table held a question. The day's
    // marker is left as that run stored it, and it alone keeps a second question away.
    save(bareTable);
    start();
    EXPECT_EQ(questionCounters(), 0);
}

TEST_F(Startup, SpinnerVideosAreCountedByTheDay) {
    // A count saved for day 1 is kept at 3, while one saved for day 28 starts again from 0.
    for (const auto& [day, videos] : {std::pair(1, 3), std::pair(28, 0)}) {
        saveVeteran(0, {{"SpinnerVideosDay", day}, {"SpinnerVideosDayCantidad", 3}});
        start();
        EXPECT_EQ(Estatica.videosVistosSpinnerHoy, videos);
        quit();
    }
}

TEST_F(Startup, HeldPrizesArePaidOnceTheMachineRuns) {
    saveVeteran(0);
    boot();
    waitUntil([] { return Estatica.flujoCompletoDeInicio; });
    const int bank = _Bank.counterBank;
    // Both lists hold ids of records in the owed journal, so the prizes are already on record
    // before anything is paid out.
    machine().proSpinnerSystem->actionesGuardadasProSpinnerGame = {
        _Owed.owe({.kind = OwedKind::Counters, .amount = 1})};
    machine().dailySpinnerSystem->actionesGuardadasDailySpinnerGame = {
        _Owed.owe({.kind = OwedKind::Counters, .amount = 10})};
    waitUntilFree();
    EXPECT_EQ(_Bank.counterBank, bank);
    // One at a time, as the drop queue spaces them.
    wait(1);
    EXPECT_EQ(_Bank.counterBank, bank + 11);

    // Asking for the prizes a second time must pay nothing: the bank stays at 11 above its start,
    // 1 + 10, and no record is left.
    machine().PremiosSpinnerInicio();
    wait(2.5);
    EXPECT_EQ(_Bank.counterBank, bank + 11);
    EXPECT_TRUE(_Owed.records().empty());
}

TEST_F(Startup, ALinkIsReadItemByItem) {
    saveVeteran(0, {{"ofertasUsadas", "old|spring"}});
    start();
    // A plus sign separates offers and a bar, here also in its escaped form %7C, separates items.
    // "lots" is no number and leaves the tips at 0, and "junk" is skipped. Only the first colon
    // splits an item, so the second offer is named "a:b"; without a CharmId it keeps -1.
    machine().OnDynamicLinkTest("?OfferId:spring%7CCounter:5|Tip:lots|junk|CharmId:3+OfferId:a:b|Tip:2");
    const auto& offers = machine().promolinks;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(std::tuple(offers[0]._DLcoins, offers[0]._DLtips, offers[0]._DLcharmID), std::tuple(5, 0, 3));
    // "spring" is among the used offers of the save, so the offer is read but may not go on.
    EXPECT_FALSE(offers[0]._DLb_PuedeContinuar);
    EXPECT_EQ(std::tuple(offers[1]._DLofferid, offers[1]._DLtips, offers[1]._DLcharmID), std::tuple("a:b", 2, -1));
}

} // namespace
} // namespace brinkfall
