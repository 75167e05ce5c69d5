/*
 * Builds the rows for what is spent or drawn at the machine itself: boosters from the Booster
 * Bank, taps and the charm of a pin strip. fromTheBank() makes the booster rows, which differ in
 * the button and in how the effect is proved. Boosters that drop pieces are judged by the books
 * after the restarts, while those that last are checked as they resume in the first restart. The
 * tap rows share tapBuys(), which ties what arrived to what was spent.
 */
#include "journeys/kill/kill_rows.h"

#include "game/charms/charms.h"
#include "game/machine/machine_script.h"
#include "game/state/parsing.h"
#include "game/state/tuning.h"

namespace brinkfall::kill {
namespace {

constexpr auto stockKey = "inventarioBoostersData";
/// The most that a countdown may lose to a close or a kill: its grain, and the frames of the start.
constexpr double countdownSlack = 1.5;

using Judge = std::function<void(const Books&, const Books&, Game&)>;
using Resumes = std::function<void(const Books&, double, Game&)>;

/// Uses one of a booster that the player has two of, from the Booster Bank.
Row fromTheBank(std::string name, BoosterKind kind, std::string button, Judge effect, Resumes runsAgain = {}) {
    // A stock of two lets the judge tell the outcomes apart: 2 means that the use never happened,
    // 1 that it was paid for once, and 0 that it was charged twice.
    std::array<int, boosterKindCount> stock{};
    stock[size_t(indexOf(kind))] = 2;
    return {.name = std::move(name),
            .level = 30,
            .save = {{stockKey, commaList(stock)}},
            .act =
                [button](Game& game) {
                    // The button is captured by value because the row, and this function with it,
                    // outlives the call that made it.
                    game.click("boosterInvertoryButton");
                    game.wait(1);
                    game.click(button);
                },
            .moments = across(runsAgain ? 2 : 4),
            .runsAgain = runsAgain ? [kind, runsAgain](const Books& before, double moment,
                                                 Game& game) {
                // If the stock is unchanged, the stop came before the cost was stored, and there
                // is nothing that should run again.
                if (read().boostersOf(kind) != before.boostersOf(kind))
                    runsAgain(before, moment, game);
            }
                               : Resumes{},
            .judge =
                [kind, effect](const Books& before, const Books& after, Game& game) {
                    // Nothing may still be owed in either outcome. With the stock untouched the
                    // judge ends here; otherwise exactly one booster is gone and its effect must
                    // be there.
                    EXPECT_EQ(after.owed, 0);
                    if (after.boostersOf(kind) == before.boostersOf(kind))
                        return;
                    EXPECT_EQ(after.boostersOf(kind), before.boostersOf(kind) - 1);
                    effect(before, after, game);
                }};
}

/// Pieces that came onto the table, in play or won since.
int arrivedOf(PieceKind kind, const Books& before, const Books& after) {
    // Counting wins along with pieces in play means that a piece falling into the tray between the
    // readings does not alter the result. A piece lost over the side lowers it.
    return after.arrivedOf(kind) - before.arrivedOf(kind);
}

/// A booster that lasts leaves nothing on the books: what it ran for shows as it resumes.
void lastsItsTime(const Books&, const Books&, Game&) {}

/// The walls or the posts stand again with what was left of their countdown.
Resumes standsAgain(bool isWalls) {
    return [isWalls](const Books&, double moment, Game& game) {
        const auto standing = [isWalls] { return isWalls ? machine().b_MurosActivados : machine().b_BouncerActivado; };
        // Waits for the effect to stand before reading its countdown, as it may not be up on the
        // first free frame.
        game.waitUntil(standing, 2);
        const int left = isWalls ? machine().tiempoMurosLeft : machine().tiempoBouncerLeft;
        // The full time includes what the charms add, since the countdown starts from that sum.
        const double full = isWalls ? _Wall._WALL_BOOST_TIME + _Charm.extraWallTime
                                    : _Bouncer._BOUNCER_BOOST_TIME + _Charm.extraBouncerTime;
        EXPECT_LE(left, full);
        // The countdown may have lost the time that ran before the stop, plus the slack. Out of a
        // full 30 seconds stopped at moment 2, anything from 26.5 to 30 passes; a higher value
        // would mean time was added.
        EXPECT_GE(left, full - moment - countdownSlack);
    };
}

/// The bulldozer runs again, with none of its strokes done yet: a stroke takes longer than the moments.
void pushesAgain(const Books&, double, Game& game) {
    game.waitUntil([] { return machine().b_DozerActivado; }, 2);
    // Compares with the full number of strokes, so it holds only while the tested moments are
    // shorter than one stroke. Longer moments for these rows would break it.
    EXPECT_EQ(machine().pusher.strokesLeft(), _Dozer._PUSHER_DOZER_MAX_TIMES);
}

/// A tap's cost is one Counter, and it buys that Counter on the table, and whatever else `alsoBought` tells.
Judge tapBuys(std::function<int(const Books&, const Books&)> alsoBought = {}) {
    return [alsoBought](const Books& before, const Books& after, Game&) {
        EXPECT_EQ(after.owed, 0);
        const int spent = before.counters - after.counters;
        // Unlike the booster judge, this one does not accept the state before the action: even a
        // stop at moment 0 must find the Counter spent.
        EXPECT_EQ(spent, 1) << "the tap's frame is stored";
        EXPECT_EQ(arrivedOf(PieceKind::Counter, before, after), spent);
        // An empty function means that the tap buys nothing else, and calling it would throw.
        if (alsoBought) {
            EXPECT_EQ(alsoBought(before, after), spent);
        }
    };
}

void tap(Game& game) {
    game.player().tap(game.target("glass"));
}

} // namespace

std::vector<Row> machineRows() {
    std::vector<Row> rows;
    // For the pieces a booster drops, the books must show the exact number where it is fixed: here
    // a single Giant.
    rows.push_back(fromTheBank("SurgeFromTheBank", BoosterKind::SurgeCounter, "surgeCounterButton",
                               [](const Books& before, const Books& after, Game&) {
                                   EXPECT_EQ(arrivedOf(PieceKind::Giant, before, after), 1);
                               }));
    rows.push_back(fromTheBank("CascadeFromTheBank", BoosterKind::Cascade, "cascadeButton",
                               [](const Books& before, const Books& after, Game&) {
                                   // A lower bound rather than an exact number, so Counters beyond
                                   // six do not fail the row.
                                   EXPECT_GE(arrivedOf(PieceKind::Counter, before, after), 6);
                               }));
    rows.push_back(fromTheBank("RareCharmFromTheBank", BoosterKind::RareCharm, "rareCharmButton",
                               [](const Books& before, const Books& after, Game&) {
                                   EXPECT_EQ(arrivedOf(PieceKind::Charm, before, after), 1);
                               }));
    rows.push_back(fromTheBank("WallsFromTheBank", BoosterKind::Walls, "wallsButton", lastsItsTime, standsAgain(true)));
    rows.push_back(
        fromTheBank("BouncerFromTheBank", BoosterKind::Bouncer, "bouncerButton", lastsItsTime, standsAgain(false)));
    rows.push_back(
        fromTheBank("BulldozerFromTheBank", BoosterKind::Bulldozer, "bulldozerButton", lastsItsTime, pushesAgain));
    // One booster starts both effects, so both must resume from the single use. The walls come
    // first because their countdown is already running, while the stroke count leaves more time.
    rows.push_back(fromTheBank("BulldozerWallsFromTheBank", BoosterKind::BulldozerWalls, "bulldozerWallsButton",
                               lastsItsTime, [](const Books& before, double moment, Game& game) {
                                   standsAgain(true)(before, moment, game);
                                   pushesAgain(before, moment, game);
                               }));

    // The save sets 50 Counters, so the tap has something to spend and the difference of one is
    // easy to read.
    rows.push_back(
        {.name = "Tap", .save = {{"counterBank", 50}}, .act = tap, .moments = across(2), .judge = tapBuys()});
    // With the lowest and the highest number of clicks both 1, the random choice is gone and the
    // single tap releases a hammer.
    rows.push_back({.name = "TapReleasingAHammer",
                    .save = {{"counterBank", 50}},
                    .config = R"({"_HAMMER_RANDOM_CLICK_MIN": 1, "_HAMMER_RANDOM_CLICK_MAX": 1})",
                    .act = tap,
                    .moments = across(2),
                    .judge = tapBuys([](const Books& before, const Books& after) {
                        // The hammer may be on the table, in the tray's tally or among the hammers
                        // owned, depending on when the stop came. The sum must equal the one
                        // Counter spent.
                        return arrivedOf(PieceKind::Hammer, before, after) + after.allHammers() - before.allHammers();
                    })});
    rows.push_back({.name = "PinStripCharm",
                    .act =
                        [](Game& game) {
                            // Activates the strip's pins directly instead of waiting for pieces to
                            // hit them. The one frame afterwards puts moment 0 just after the win,
                            // so the judge can demand the charm at each moment.
                            for (PinScript& pin : machine().pinsOf(1))
                                pin.ActivatePinWithBoost();
                            // The charm is won in this frame.
                            game.wait(1.0 / 60);
                        },
                    .moments = across(2),
                    .judge =
                        [](const Books& before, const Books& after, Game&) {
                            EXPECT_EQ(after.owed, 0);
                            // Nothing is spent here, so there is no state before to fall back on:
                            // at least one charm must have arrived, and a second is allowed.
                            EXPECT_THAT(arrivedOf(PieceKind::Charm, before, after),
                                        testing::AllOf(testing::Ge(1), testing::Le(2)));
                        }});
    return rows;
}

} // namespace brinkfall::kill
