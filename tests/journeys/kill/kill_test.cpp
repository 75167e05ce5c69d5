/*
 * Runs each row's action and stops the game at several moments after it, once by closing and once
 * by killing. The books are read before the action, just before the stop and after two restarts;
 * the row's own functions then judge them. The first restart pays what the stopped run still owed,
 * and the second shows that nothing is paid again. Cases point into one static list of rows,
 * gathered from the four row functions.
 */
#include "game/boosters/booster_inventory.h"
#include "game/cards/cards.h"
#include "game/charms/charms.h"
#include "game/machine/coin_script.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/owed.h"
#include "game/state/progress.h"
#include "journeys/kill/kill_rows.h"

#include <filesystem>

namespace brinkfall::kill {

int Books::allHammers() const {
    int all = 0;
    for (const int count : hammers)
        all += count;
    return all;
}

Books read() {
    Books books{.counters = _Bank.counterBank, .tips = _Bank.tipsBank, .level = levelIndex()};
    // Pieces no longer alive can still be in the pool's list, and counting them would make a piece
    // that is gone look kept.
    for (const CoinScript* piece : _Pool.ingameCoins)
        if (piece->alive)
            ++books.pieces[size_t(indexOf(piece->kind))];
    // Only these five kinds have a tally of wins, so the entries of other kinds stay zero.
    for (const auto& [kind, tally] : {std::pair{PieceKind::Counter, Estatica.GLOBAL_TIPPED_COUNTERS},
                                      {PieceKind::Giant, Estatica.GLOBAL_TIPPED_BIGCOUNTER},
                                      {PieceKind::Charm, Estatica.GLOBAL_TIPPED_CHARM},
                                      {PieceKind::SpecialCounter, Estatica.GLOBAL_TIPPED_SPECIALCOUNTER},
                                      {PieceKind::Hammer, Estatica.GLOBAL_TIPPED_MARTILLOS}})
        books.won[size_t(indexOf(kind))] = tally;
    for (const BoosterKind kind : allBoosters)
        books.boosters[size_t(indexOf(kind))] = _Booster.GetInventarioBooster(kind).cantidad;
    for (int color = 0; color < hammerColorCount; ++color)
        books.hammers[size_t(color)] = _Martillos.coloresMartillosDinamico[size_t(color)];
    for (int category = 0; category < cardCategoryCount; ++category)
        for (const Carta& card : _Cartas.GetCategoriaList(category))
            books.cards += card.cantidad + card.agregarCantidad;
    for (const CharmLevel& family : _Charm.actualCharmsLevel)
        for (const int count : family.color)
            books.charms += count;
    books.owed = int(_Owed.records().size());
    books.shake = machine().actualCountShake;
    return books;
}

std::vector<double> across(double seconds) {
    // The first six moments are there whatever the length, then the steps double from one second.
    // For 4 seconds the list ends in 1, 2, 4; for 3 seconds it ends in 1, 2.
    std::vector<double> moments{0, 1.0 / 60, 3.0 / 60, 6.0 / 60, 0.25, 0.5};
    for (double moment = 1; moment <= seconds; moment *= 2)
        moments.push_back(moment);
    return moments;
}

namespace {

struct Case {
    const Row* row;
    bool killed;
};

class Kills : public Game, public testing::WithParamInterface<Case> {
protected:
    /// Starts from the row's situation, in an emptied folder.
    void setUp(const Row& row) {
        // The same test body runs through many moments, so the folder is emptied and the start
        // time put back, or a moment would inherit the save of the one before.
        for (const auto& file : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(file.path());
        options.startMs = PlayerOptions{}.startMs;
        saveVeteran(row.level, row.save);
        if (!row.config.empty())
            configure(row.config);
    }

    /// Starts, plays out what the row resumes, and lets whatever the last run owed be paid. `runs` is called once
    /// the machine runs.
    void restart(const Row& row, const std::function<void()>& runs = {}) {
        boot();
        // Counts as done from the start when no callback was given, since calling an empty
        // std::function throws.
        bool hasRun = !runs;
        waitUntil(
            [&] {
                // Enough Tips bring up the pro spinner at the start.
                if (canClick("proSpinnerPayToPlayButtonCancel"))
                    player().click("proSpinnerPayToPlayButtonCancel");
                else if (row.resume)
                    row.resume(*this);
                // Called from inside the wait, on the first frame in which the machine is free, so
                // that a countdown is read before much of it has run. The flag keeps it to one
                // call.
                if (!hasRun && state().started && state().free) {
                    hasRun = true;
                    runs();
                }
                // A free machine is not enough: the journal must be empty too, or the books would
                // be read with a payment still to come.
                return state().started && state().free && _Owed.records().empty();
            },
            60);
        wait(0.5);
    }
};

TEST_P(Kills, LeaveTheStateBeforeOrTheCostWithTheWholeEffectOnce) {
    const auto [row, killed] = GetParam();
    for (const double moment : row->moments) {
        SCOPED_TRACE(testing::Message() << (killed ? "killed " : "closed ") << moment << " s after it");
        setUp(*row);
        start();
        const Books before = read();
        row->act(*this);
        wait(moment);
        // Read while the game still runs, as these are the last figures the player could have
        // seen.
        const Books shown = read();
        killed ? kill() : quit();
        if (row->stopped)
            row->stopped(shown, *this);
        // Only the first restart checks what runs again; by the second, an effect that lasts may
        // already have run out.
        restart(*row, [&] {
            if (row->runsAgain)
                row->runsAgain(before, moment, *this);
        });
        quit();
        restart(*row);
        row->judge(before, read(), *this);
        quit();
    }
}

std::vector<Case> allCases() {
    // Static because the cases keep pointers to the rows. The vector is complete before the first
    // address is taken and does not grow afterwards.
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (auto* rowsOf : {machineRows, sideGameRows, rewardRows, shownRows})
            for (Row& row : rowsOf())
                all.push_back(std::move(row));
        return all;
    }();
    std::vector<Case> cases;
    for (const Row& row : rows)
        for (const bool killed : {false, true})
            cases.push_back({&row, killed});
    return cases;
}

// The suffix keeps the two cases of a row apart, as in TapClosed and TapKilled.
INSTANTIATE_TEST_SUITE_P(Each, Kills, testing::ValuesIn(allCases()), [](const auto& info) {
    return info.param.row->name + (info.param.killed ? "Killed" : "Closed");
});

} // namespace
} // namespace brinkfall::kill
