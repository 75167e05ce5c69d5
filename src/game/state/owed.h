#pragma once

#include "game/state/kinds.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace brinkfall {

// What the player has paid for or won and not yet received. The commit that takes the cost also stores what it buys,
// as an owed record; the commit that pays it takes the record off. What is drawn at random is stored as it is drawn,
// and shown and paid from the record. So a close or a kill leaves either the state from before, or the cost with the
// whole effect: what a run leaves owed is paid, or resumed, at the next start, once.

/// Their numbers are stored, so the order is fixed.
enum class OwedKind {
    Piece,    ///< Pieces to drop onto the table: `what` is an `OwedPiece`.
    Counters, ///< Counters on their way to the bank.
    Tips,     ///< Tips on their way to the bank.
    Card,     ///< Cards to draw: `what` is the `CardEvent` they are won for.
    /// What is left of a side game: `what` is a `SideGame`, `amount` its balls or tries; plinko keeps one more for its
    /// end, which holds the offer of more balls and the double reward.
    SideGame,
    Booster,   ///< What is left of a lasting booster: `what` is its `BoosterKind`, `amount` its ms or strokes.
    RewardSet, ///< One reward of a drawn set: `what` is a `SpecialCounterKind`, `detail` the set's level index.
};
inline constexpr int owedKindCount = 7;

/// Their numbers are stored, so the order is fixed.
enum class OwedPiece {
    Silver,         ///< Silver Counters, poured in batches.
    Hammer,         ///< Its colour is drawn as it drops.
    Charm,          ///< `detail` is its family id times four plus its colour; a family of 0 is drawn as it drops.
    SpecialCounter, ///< `detail` is its `SpecialCounterKind`; `SpecialCounterKind::Card` draws the kind as it drops.
    BigTipCounter,  ///< A big tip's special counter: `detail` is its kind.
    Surge,          ///< The giant Surge Counter of a booster.
    Cascade,        ///< `amount` Counters poured from the cascade points.
    RescuedCharm,   ///< A charm saved from the gutter, with its toast: `detail` as for `Charm`.
};
inline constexpr int owedPieceCount = 8;

/// The side games that can be left in the middle. Their numbers are stored. A daily wheel is owed only for a spin that
/// a pop-on offer's video paid for.
enum class SideGame { Plinko, Claw, DailyWheel };
inline constexpr int sideGameCount = 3;

struct Owed {
    OwedKind kind{};
    int what = 0;
    int detail = 0;
    int amount = 1;
    /// This run's name for the record; it is not stored.
    int id = 0;

    bool operator==(const Owed&) const = default;
};

/// A charm's `detail`.
constexpr int charmCode(int familyId, CharmColor color) {
    return familyId * charmColorCount + indexOf(color);
}
constexpr int charmFamilyOf(int code) {
    return code / charmColorCount;
}
constexpr CharmColor charmColorOf(int code) {
    return CharmColor(code % charmColorCount);
}

/// The most that one record read from a save may hold: what one game could owe, as the game's tables and tunables
/// stand. A record beyond it comes from a damaged or edited save.
struct OwedBounds {
    int pieces = 0;   ///< Of one kind, in one prize.
    int counters = 0; ///< The largest prize of Counters...
    int tips = 0;     ///< ...and of Tips.
    /// A lasting booster's run, in ms or strokes; 0 for one that does not last.
    std::array<int, boosterKindCount> boosterRuns{};
    /// What one game of each side game holds at most, in `amount`.
    std::array<int, sideGameCount> sideGames{};
    /// Whether a card's code names a card.
    std::function<bool(int code)> isCard;
};

/// The journal of owed records, stored whole in the commit of each change.
class OwedJournal {
public:
    /// Stores a record and returns its id.
    int owe(Owed record);
    int owePieces(OwedPiece piece, int detail = 0, int count = 1);
    /// Takes so much of a record's amount off, and the record itself once nothing is left of it.
    void pay(int id, int amount);
    /// Takes the whole record off.
    void pay(int id);
    /// Sets what is left of a record, as a lasting booster's time runs.
    void setAmount(int id, int amount);

    const Owed* find(int id) const;
    /// The records of a kind, oldest first.
    std::vector<const Owed*> of(OwedKind kind) const;
    std::span<const Owed> records() const { return records_; }
    /// The ids of the records that the last run left, as `load` found them.
    std::span<const int> lastRun() const { return lastRun_; }

    /// Reads what the last run left, the keys of older saves too. A record that cannot be used is dropped, and one that
    /// holds more than `bounds` is cut to them; a side game held twice is one game. Each with a warning.
    void load(const OwedBounds& bounds);

private:
    void store() const;
    void takeOlderKeys(const OwedBounds& bounds);
    /// The record of the same side game, if one is held.
    Owed* sideGameOf(const Owed& record);

    std::vector<Owed> records_;
    std::vector<int> lastRun_;
    int nextId_ = 1;
};
inline OwedJournal _Owed;

} // namespace brinkfall
