#pragma once

#include "game/state/kinds.h"
#include "support/shop_journey.h"

#include <array>
#include <functional>

namespace brinkfall::kill {

/// What a case reads of the game before the action, and again after the restarts.
struct Books {
    int counters = 0;
    int tips = 0;
    int level = 0;
    /// The pieces in play, by kind.
    std::array<int, pieceKindCount> pieces{};
    /// The pieces won in the tray in all, by kind, as the game counts them.
    std::array<int, pieceKindCount> won{};
    std::array<int, boosterKindCount> boosters{};
    std::array<int, hammerColorCount> hammers{};
    /// Every copy of every card, in the album or waiting to be stuck in.
    int cards = 0;
    /// Every colour of every charm family owned.
    int charms = 0;
    /// Records of the owed journal.
    int owed = 0;
    /// The shake bar's charge.
    float shake = 0;

    int piecesOf(PieceKind kind) const { return pieces[size_t(indexOf(kind))]; }
    /// In play or won.
    int arrivedOf(PieceKind kind) const { return piecesOf(kind) + won[size_t(indexOf(kind))]; }
    int boostersOf(BoosterKind kind) const { return boosters[size_t(indexOf(kind))]; }
    int allHammers() const;
};
Books read();

/// A journey whose hands the rows may use.
class Game : public ShopJourney {
public:
    using Journey::boot;
    using Journey::canClick;
    using Journey::click;
    using Journey::kill;
    using Journey::player;
    using Journey::quit;
    using Journey::save;
    using Journey::saved;
    using Journey::sees;
    using Journey::start;
    using Journey::state;
    using Journey::target;
    using Journey::wait;
    using Journey::waitUntil;
    using Journey::waitUntilFree;
    using ShopJourney::openShop;
    using ShopJourney::pick;

protected:
    void TestBody() override {}
};

/// One action that spends or draws, closed and killed at several moments across it.
struct Row {
    /// Letters and digits: it names the test.
    std::string name;
    /// A veteran at this level index, with these values on top.
    int level = 8;
    StoredValues save;
    std::string config;
    /// From a machine that runs freely: what spends or draws, up to the moment of the cost.
    std::function<void(Game&)> act;
    /// Seconds after `act` at which the game is closed or killed.
    std::vector<double> moments;
    /// Called each frame of a restart: plays out what it brings back before it is paid, such as a window to leave.
    std::function<void(Game&)> resume;
    /// Called once in the first restart, as soon as the machine runs: fails the test unless what the action left
    /// running, `moment` seconds in, runs again.
    std::function<void(const Books& before, double moment, Game&)> runsAgain;
    /// Called as soon as the game has stopped, with the books as it last showed them: fails the test unless the save
    /// holds what the player saw.
    std::function<void(const Books& shown, Game&)> stopped;
    /// After two restarts, with what they owed paid: fails the test unless the books hold the state before, or the
    /// cost with the whole effect, once.
    std::function<void(const Books& before, const Books& after, Game&)> judge;
};

/// The machine's own: a tap, the boosters, the shake, hammers and the pin strips' charms.
std::vector<Row> machineRows();
/// The claw, plinko and the piggy banks.
std::vector<Row> sideGameRows();
/// Level-ups, trophies, the wheels, the question, the gift box, the pop-on offer, card packs and purchases.
std::vector<Row> rewardRows();
/// What the player saw happen, kept as shown: the refill, a resumed booster, the shake, a set's show and a sale.
std::vector<Row> shownRows();

/// Seconds over an action's first moments: every few frames over its first second, then further apart.
std::vector<double> across(double seconds);

} // namespace brinkfall::kill
