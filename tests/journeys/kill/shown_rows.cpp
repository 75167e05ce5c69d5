/*
 * Builds table rows that play a short scene from a prepared save and check what is left of it at a
 * series of moments after the scene. The helpers at the top write the save texts for charms and
 * resting Counters and read stored values back. A Row's callbacks work as a chain: act plays the
 * scene, stopped looks at the stored values, resume or runsAgain acts on the game that has come
 * back, and judge compares the books. What one callback measures for a later one travels in a
 * shared_ptr that both lambdas hold, since they outlive the function that builds the Row.
 */
#include "game/charms/charm_bank.h"
#include "game/charms/charms.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/table_layout.h"
#include "game/state/parsing.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "journeys/kill/kill_rows.h"
#include "platform/preferences.h"

#include <fmt/core.h>

#include <memory>

namespace brinkfall::kill {
namespace {

/// The family whose set is completed and sold from, and the colour that it lacks.
constexpr int family = 2;
// Has to match the zero in the counts that setCompleted saves, {1, 1, 1, 0}. Its act waits for
// this colour's count to rise above 0, and would be over at once if the save already held one.
constexpr auto lastColor = CharmColor::Purple;
/// The most that a countdown may lose to a close or a kill: its grain, and the frames of the start.
constexpr double countdownSlack = 1.5;

std::string charmsWith(std::array<int, charmColorCount> counts) {
    auto families = CharmCollection::emptyLevels();
    // Families are numbered from 1 and the list from 0, so family 2 is at index 1. The other
    // families stay empty.
    families[family - 1].color = counts;
    return writeCharmBank(families);
}

int shownTimes() {
    return Estatica.GetFamiliaStat(family)->vecesMostradoFamiliaCompleta;
}

/// A block of Counters at rest in the middle of the bed, for a shake to move.
std::string restingCounters() {
    std::string table;
    // Sixteen pieces, joined by semicolons with none before the first. Columns lie at -0.68,
    // -0.34, 0 and 0.34 from the middle, and rows run from 0.5 to 1.52 behind the brink.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            table += fmt::format("{}normalCoin|0|none|{}&{}&{}|90&0&0|0&0&0|True|True", table.empty() ? "" : ";",
                                 table::middleX + 0.34f * float(column - 2), table::bedTop + 0.03f,
                                 table::brinkZ - 0.5f - 0.34f * float(row));
    return table;
}

// A missing key and a value that is not text both read as empty text.
std::string savedText(Game& game, std::string_view key) {
    const auto value = game.saved(std::string(key));
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}

// Gives -1 for a missing key or a text, which no balance or full gauge equals, so a comparison
// with either then fails.
double savedNumber(Game& game, std::string_view key) {
    const auto value = game.saved(std::string(key));
    if (!value)
        return -1;
    return std::visit(
        [](const auto& held) {
            // The test has to be made at compile time, as a string has no conversion to double and
            // the other branch would not build for it. Both branches return a double because
            // std::visit needs one return type.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return -1.0;
            else
                return double(held);
        },
        *value);
}

Row refill() {
    const auto shown = std::make_shared<int>();
    return {.name = "RefillWhileIdle",
            .save = {{"counterBank", 10}},
            .act = [](Game&) {},
            .moments = {31, 125, 600},
            .stopped =
                [shown](const Books& books, Game& game) {
                    *shown = books.counters;
                    EXPECT_EQ(savedNumber(game, "counterBank"), books.counters) << "every refilled Counter is stored";
                },
            .judge =
                [shown](const Books& before, const Books& after, Game&) {
                    // Strictly more, even at the earliest moment: without this, the equality below
                    // would also hold if nothing had been refilled.
                    EXPECT_GT(*shown, before.counters);
                    // The restarts come at once: the time played is not paid again as time away.
                    EXPECT_EQ(after.counters, *shown);
                }};
}

/// Walls from the Booster Bank, killed some seconds in, then killed twice soon after each start resumes them, and
/// resumed once more.
Row resumedWalls() {
    constexpr double firstRun = 5;
    constexpr double eachResume = 0.1;
    constexpr int resumes = 2;
    std::array<int, boosterKindCount> stock{};
    stock[size_t(indexOf(BoosterKind::Walls))] = 2;
    const auto standing = [] { return machine().b_MurosActivados; };
    return {.name = "WallsResumedAgainAndAgain",
            .level = 30,
            .save = {{"inventarioBoostersData", commaList(stock)}},
            .act =
                [standing](Game& game) {
                    game.click("boosterInvertoryButton");
                    game.wait(1);
                    game.click("wallsButton");
                    game.wait(firstRun);
                    // Three kills for two resumes: run 0 ends the first 5 s, runs 1 and 2 end 0.1
                    // s each. The last start is left running with its walls up, and the row's
                    // moment counts from there.
                    for (int run = 0; run <= resumes; ++run) {
                        if (run > 0)
                            game.wait(eachResume);
                        game.kill();
                        game.start();
                        game.waitUntil(standing, 5);
                    }
                },
            .moments = {0, 1.0 / 60, 0.1, 0.25, 0.5},
            .runsAgain =
                [standing](const Books&, double moment, Game& game) {
                    game.waitUntil(standing, 5);
                    const double full = _Wall._WALL_BOOST_TIME + _Charm.extraWallTime;
                    // For the moment 0.5 this is 5 + 2 * 0.1 + 0.5 = 5.7 s, so with the slack the
                    // countdown may be at most 7.2 s below its full time.
                    const double ran = firstRun + resumes * eachResume + moment;
                    EXPECT_GE(machine().tiempoMurosLeft, full - ran - countdownSlack)
                        << "a resume takes off only the time that it ran";
                },
            .judge = [](const Books&, const Books& after, Game&) { EXPECT_EQ(after.owed, 0); }};
}

/// A full gauge, shaken over a table of Counters: the save keeps the gauge with the table from before the push, or
/// the table that it pushed with the gauge spent.
Row shake() {
    const auto tableBefore = std::make_shared<std::string>();
    return {.name = "ShakeKilledAsItPushes",
            .save = {{std::string(keys::shakeCharge), double(_Shakebar._TOTAL_SHAKE_BAR)},
                     {std::string(keys::tableSnapshot), restingCounters()}},
            .act =
                [tableBefore](Game& game) {
                    *tableBefore = prefs().getString(keys::tableSnapshot);
                    // The stored table has to be read before this click, as the push may change
                    // it.
                    game.click("shakeButton");
                },
            .moments = {0, 1.0 / 60, 3.0 / 60, 0.1, 0.2, 0.3, 0.5, 0.8, 1.5},
            .stopped =
                [tableBefore](const Books&, Game& game) {
                    const bool givenBack = savedNumber(game, keys::shakeCharge) == _Shakebar._TOTAL_SHAKE_BAR;
                    const bool tableMoved = savedText(game, keys::tableSnapshot) != *tableBefore;
                    // Exactly one of the two must hold. A full gauge with a moved table would be a
                    // free shake, and a spent gauge with the old table a lost one. Any charge
                    // other than the full one counts as spent.
                    EXPECT_EQ(givenBack, !tableMoved) << "the gauge is spent with the table that the shake pushed";
                },
            .judge = [](const Books&, const Books& after, Game&) { EXPECT_EQ(after.owed, 0); }};
}

/// The fourth colour of a family lands and completes its set. Its show comes, once, and counts only when seen.
Row setCompleted() {
    // The count belongs to the Row and not to a run, so act sets it back to zero.
    const auto popUpsTapped = std::make_shared<int>();
    return {.name = "SetCompleted",
            .save = {{"charmsbank", charmsWith({1, 1, 1, 0})}},
            .act =
                [popUpsTapped](Game& game) {
                    *popUpsTapped = 0;
                    _Drop.SoltarCharmNoGUI(family, lastColor,
                                           Vec3(table::middleX, table::bedTop, table::brinkZ + 0.4f));
                    // The scene ends as soon as the colour is counted in the bank, so the moments
                    // run from the completion of the set and not from the drop.
                    game.waitUntil([] { return _Charm.GetCharmLevelByID(family).color[indexOf(lastColor)] > 0; });
                },
            .moments = {0, 3.0 / 60, 0.5, 1, 2, 3, 4, 8},
            .resume =
                [popUpsTapped](Game& game) {
                    // Only the pop-up adds to the count. The back arrow just leaves a charms panel
                    // that is in the way, and one call clicks one of the two at most.
                    if (game.canClick("panelFamilyCompleteBoton")) {
                        ++*popUpsTapped;
                        game.player().click("panelFamilyCompleteBoton");
                    } else if (game.canClick("flechaAtrasPanelCharm")) {
                        game.player().click("flechaAtrasPanelCharm");
                    }
                },
            .judge =
                [popUpsTapped](const Books&, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    EXPECT_EQ(_Charm.GetCharmLevelByID(family).level, 1);
                    // Zero taps would mean that the show was lost, two that it came again after it
                    // was seen.
                    EXPECT_EQ(*popUpsTapped, 1) << "the set's show comes back until it is seen, and then never";
                    EXPECT_EQ(shownTimes(), 1);
                }};
}

/// A charm sold on the charms screen, which then stays open.
Row charmSold() {
    return {.name = "CharmSold",
            .save = {{"charmsbank", charmsWith({2, 1, 1, 1})}},
            .act =
                [](Game& game) {
                    game.click("menuCollectionButton");
                    game.click("charmsButton");
                    game.wait(0.6);
                    // The button takes the family's number as it is, 2, and not the index 1 that
                    // charmsWith uses.
                    game.click(fmt::format("sellButton[{}][{}]", family, indexOf(CharmColor::Blue)));
                },
            .moments = {0, 1.0 / 60, 0.5, 4, 20},
            .judge =
                [](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    EXPECT_EQ(after.charms, before.charms - 1);
                    EXPECT_EQ(after.counters, before.counters + _Charm.GetCharmByID(family).ctv)
                        << "the sale is stored as the screen shows it";
                    // Five charms were saved, as {2, 1, 1, 1}, and four remain: the sale takes the
                    // spare one, so the completed set keeps its level.
                    EXPECT_EQ(_Charm.GetCharmLevelByID(family).level, 1);
                }};
}

} // namespace

// Each call makes new rows with shared values of their own, so two lists do not disturb each
// other.
std::vector<Row> shownRows() {
    std::vector<Row> rows;
    rows.push_back(refill());
    rows.push_back(resumedWalls());
    rows.push_back(shake());
    rows.push_back(setCompleted());
    rows.push_back(charmSold());
    return rows;
}

} // namespace brinkfall::kill
