/*
 * Keeps the list of what the player is still owed, so that it outlives the running game. owe
 * appends a record and returns its id, by which pay and setAmount find it again; a record whose
 * amount reaches zero leaves the list. Each such change writes the whole journal to the
 * preferences. load rebuilds the list from the save, tests it against the caller's bounds and
 * moves in what older keys held. Ids are not saved: a loaded record gets a new one.
 */
#include "game/state/owed.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

#include <algorithm>
#include <array>
#include <string>

namespace brinkfall {
namespace {

/// "kind,what,detail,amount" for each record, joined by ';'.
constexpr std::string_view journalKey = "owedJournal";

/// More records than this can only come from a damaged save, or a loop that owes without paying.
constexpr size_t mostRecords = 1000;
// With seven warnings, five quote their record and the closing line counts the other two.
constexpr int recordsWarnedOf = 5;

/// Whether a record read from the save names what it owes soundly, whatever its amount.
bool isSound(const Owed& record, const OwedBounds& bounds) {
    // owe and pay keep no record with nothing left to pay, so zero or less marks a damaged one.
    // Only the upper limit is left to mostOf.
    if (record.amount <= 0)
        return false;
    switch (record.kind) {
    case OwedKind::Piece:
        if (record.what < 0 || record.what >= owedPieceCount)
            return false;
        // The detail is a charm code or a SpecialCounterKind, depending on the piece. For the
        // other pieces it is not checked.
        switch (OwedPiece(record.what)) {
        case OwedPiece::Charm:
        case OwedPiece::RescuedCharm: return record.detail >= 0 && charmFamilyOf(record.detail) <= charmFamilyCount;
        case OwedPiece::SpecialCounter:
        case OwedPiece::BigTipCounter: return record.detail >= 0 && record.detail < specialCounterKindCount;
        default: return true;
        }
    case OwedKind::Counters:
    case OwedKind::Tips: return true;
    case OwedKind::Card:
        // Bounds that bring no isCard test admit no card at all.
        return record.what >= 0 && record.what <= indexOf(CardEvent::PIGGY) && bounds.isCard &&
               bounds.isCard(record.detail);
    case OwedKind::SideGame: return record.what >= 0 && record.what < sideGameCount;
    case OwedKind::Booster: return record.what >= 0 && record.what < boosterKindCount;
    case OwedKind::RewardSet: return record.what >= 0 && record.what < specialCounterKindCount && record.detail >= 0;
    }
    return false;
}

/// The most that one sound record may hold.
int mostOf(const Owed& record, const OwedBounds& bounds) {
    // Call this only for a record that isSound has passed, because its what indexes the arrays
    // below unchecked.
    switch (record.kind) {
    case OwedKind::Piece: return bounds.pieces;
    case OwedKind::Counters: return bounds.counters;
    case OwedKind::Tips: return bounds.tips;
    case OwedKind::Card: return 1;
    case OwedKind::SideGame: return bounds.sideGames[size_t(record.what)];
    case OwedKind::Booster: return bounds.boosterRuns[size_t(record.what)];
    // A set is paid once, or twice with the double reward.
    case OwedKind::RewardSet: return 2;
    }
    return 0;
}

std::optional<Owed> parseRecord(std::string_view text) {
    const auto fields = split(text, ',');
    if (fields.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto number = parseNumber<int>(fields[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    // The kind is tested before the cast, so that the switches in isSound and mostOf meet only
    // real kinds. The other three numbers mean different things for each kind and are left to
    // isSound.
    if (numbers[0] < 0 || numbers[0] >= owedKindCount)
        return std::nullopt;
    return Owed{.kind = OwedKind(numbers[0]), .what = numbers[1], .detail = numbers[2], .amount = numbers[3]};
}

/// Warns of the first few records that a save holds wrongly, and then counts the rest.
class RecordWarnings {
public:
    void warn(std::string_view record, std::string_view why) {
        if (++count_ <= recordsWarnedOf)
            logWarning("The saved \"{}\" holds {}: \"{:.80}\"", journalKey, why, record);
    }
    // Runs once load has gone through the whole text, when the count is final.
    ~RecordWarnings() {
        if (count_ > recordsWarnedOf)
            logWarning("The saved \"{}\" holds {} more records that cannot be used as they are", journalKey,
                       count_ - recordsWarnedOf);
    }

private:
    int count_ = 0;
};

} // namespace

// A record with nothing to pay still gets an id, but is not kept. find does not know that id and
// pay ignores it, so the caller needs no special case.
int OwedJournal::owe(Owed record) {
    record.id = nextId_++;
    if (record.amount <= 0)
        return record.id;
    if (records_.size() >= mostRecords) {
        logWarning("More than {} things are owed; the oldest is dropped", mostRecords);
        // Erasing and appending move the records in memory, so a pointer from find, of or
        // sideGameOf must not be used after a call that changes the list.
        records_.erase(records_.begin());
    }
    records_.push_back(record);
    store();
    return record.id;
}

int OwedJournal::owePieces(OwedPiece piece, int detail, int count) {
    return owe({.kind = OwedKind::Piece, .what = indexOf(piece), .detail = detail, .amount = count});
}

void OwedJournal::pay(int id, int amount) {
    const auto record = std::ranges::find(records_, id, &Owed::id);
    if (record == records_.end())
        return;
    // Paying 5 on a record of 3 closes it, and a negative amount pays nothing. The amount
    // therefore never falls below zero, and the test for zero catches every finished record.
    record->amount -= std::clamp(amount, 0, record->amount);
    if (record->amount == 0)
        records_.erase(record);
    store();
}

void OwedJournal::pay(int id) {
    // The amount is passed by value, so it stays good when the other pay erases the record it came
    // from.
    if (const Owed* record = find(id))
        pay(id, record->amount);
}

void OwedJournal::setAmount(int id, int amount) {
    const auto record = std::ranges::find(records_, id, &Owed::id);
    if (record == records_.end() || record->amount == amount)
        return;
    // A record of zero must not stay in the list, since load would reject it as damaged.
    if (amount <= 0)
        return pay(id);
    record->amount = amount;
    store();
}

// Matches by game and not by id, so it finds the held record of the same side game even for a
// record that is not in the journal yet, as in load.
Owed* OwedJournal::sideGameOf(const Owed& record) {
    if (record.kind != OwedKind::SideGame)
        return nullptr;
    const auto held = std::ranges::find_if(
        records_, [&](const Owed& other) { return other.kind == OwedKind::SideGame && other.what == record.what; });
    return held == records_.end() ? nullptr : &*held;
}

const Owed* OwedJournal::find(int id) const {
    const auto record = std::ranges::find(records_, id, &Owed::id);
    return record == records_.end() ? nullptr : &*record;
}

std::vector<const Owed*> OwedJournal::of(OwedKind kind) const {
    std::vector<const Owed*> found;
    for (const Owed& record : records_)
        if (record.kind == kind)
            found.push_back(&record);
    return found;
}

void OwedJournal::store() const {
    // An empty journal is stored as no key at all, so load has no empty record to reject.
    if (records_.empty())
        return prefs().remove(journalKey);
    std::string text;
    for (const Owed& record : records_) {
        if (!text.empty())
            text += ';';
        text += commaList(std::array{indexOf(record.kind), record.what, record.detail, record.amount});
    }
    prefs().setString(journalKey, text);
}

void OwedJournal::load(const OwedBounds& bounds) {
    // The saved journal must be read before the older keys. owe stores the list each time, so
    // owing an older prize first would overwrite the saved records before they were seen.
    records_.clear();
    if (const auto text = storedText(journalKey)) {
        RecordWarnings warnings;
        for (const std::string_view field : split(*text, ';')) {
            auto record = parseRecord(field);
            // The order matters: a record must parse before isSound can look at it, and be sound
            // before mostOf may index with it.
            if (!record || !isSound(*record, bounds)) {
                warnings.warn(field, "something that cannot be used");
                continue;
            }
            const int most = mostOf(*record, bounds);
            if (record->amount > most) {
                warnings.warn(field, fmt::format("more than one game could owe, {}", most));
                // Too large an amount is cut to the limit and the rest of the record is kept.
                record->amount = most;
            }
            // Whether a game was paid for twice cannot be told, so the two are one game, with the more that either has.
            if (Owed* first = sideGameOf(*record)) {
                warnings.warn(field, "a side game twice");
                // Both amounts are within the limit by now, so the larger is too: 3 and 1 give 3,
                // not 4.
                first->amount = std::max(first->amount, record->amount);
                continue;
            }
            // owe would make room by dropping the oldest record. While loading, the earlier
            // records stay and the later ones are refused.
            if (records_.size() < mostRecords)
                owe(*record);
            else
                warnings.warn(field, "more records than the game keeps");
        }
    }
    takeOlderKeys(bounds);
    // The calls to owe have stored already, but a merged side game may have changed since, and a
    // save without one usable record must still be replaced.
    store();
    // Everything in the list at this point was owed before this load. Records owed later are not
    // added here, which keeps the two apart.
    lastRun_.clear();
    for (const Owed& record : records_)
        lastRun_.push_back(record.id);
}

namespace {

// What older saves kept owed under keys of their own. Each is read once into the journal, and removed in the same
// commit as the journal that now holds it.

constexpr std::string_view oldWheelKey = "wheelPrizesOwed";
constexpr std::string_view oldClawKey = "clawCharmsOwed";
constexpr std::string_view oldSpecialCountersKey = "specialCountersOwed";
constexpr std::array<std::string_view, 2> oldTablePrizeKeys = {"owedWalls", "owedRareCharms"};

/// A list of numbers, as far as the first one that is not one.
std::vector<int> oldList(std::string_view key) {
    std::vector<int> numbers;
    const auto text = storedText(key);
    if (!text)
        return numbers;
    // Numbers before a bad one are kept, because position carries meaning for the wheel's list and
    // the earlier places are still right.
    for (const std::string_view field : split(*text, ',')) {
        const auto number = parseNumber<int>(field);
        if (!number || numbers.size() >= mostRecords) {
            warnOfBadValue(key, *text);
            break;
        }
        numbers.push_back(*number);
    }
    // The key goes even if part of its list was bad, so the same prizes are not owed again at the
    // next load.
    prefs().remove(key);
    return numbers;
}

} // namespace

void OwedJournal::takeOlderKeys(const OwedBounds& bounds) {
    const auto oweIfSound = [this, &bounds](std::string_view key, Owed record) {
        // Unlike in load, an amount above the limit is refused here, not cut. Zero is ordinary, as
        // for a wheel prize that was not owed, and passes without a warning.
        if (isSound(record, bounds) && record.amount <= mostOf(record, bounds))
            owe(record);
        else if (record.amount != 0)
            warnOfBadValue(key, commaList(std::array{record.what, record.detail, record.amount}));
    };
    const auto piece = [](OwedPiece kind, int detail, int count) {
        return Owed{.kind = OwedKind::Piece, .what = indexOf(kind), .detail = detail, .amount = count};
    };

    // Silver Counters, hammers, then special counters of the bulldozer, the surge and the bouncer.
    const auto wheels = oldList(oldWheelKey);
    constexpr std::array<SpecialCounterKind, 3> wheelCounters = {
        SpecialCounterKind::Bulldozer, SpecialCounterKind::Surge, SpecialCounterKind::Bouncer};
    // The place in the list decides the prize: "2,0,1" owes two Silver Counters, no hammer and one
    // Bulldozer counter. Places after the fifth are ignored.
    for (size_t i = 0; i < wheels.size() && i < 2 + wheelCounters.size(); ++i) {
        const int count = std::min(wheels[i], int(mostRecords));
        if (i == 0)
            oweIfSound(oldWheelKey, piece(OwedPiece::Silver, 0, count));
        else if (i == 1)
            oweIfSound(oldWheelKey, piece(OwedPiece::Hammer, 0, count));
        else
            oweIfSound(oldWheelKey, piece(OwedPiece::SpecialCounter, indexOf(wheelCounters[i - 2]), count));
    }
    for (const int code : oldList(oldClawKey))
        oweIfSound(oldClawKey, piece(OwedPiece::Charm, code, 1));
    // A big tip's kinds came after all the level-up's.
    for (const int code : oldList(oldSpecialCountersKey)) {
        // With 17 kinds, code 3 is a Surge counter of a level-up and code 20 is the Surge counter
        // of a big tip. Codes 15 and 32 become hammer pieces, while 16 and 33, the cards, are
        // refused, as is anything from 34 up.
        const auto kind = SpecialCounterKind(code % specialCounterKindCount);
        const bool ofABigTip = code >= specialCounterKindCount;
        if (code < 0 || code >= 2 * specialCounterKindCount || kind == SpecialCounterKind::Card)
            warnOfBadValue(oldSpecialCountersKey, std::to_string(code));
        else if (kind == SpecialCounterKind::Hammer)
            owe(piece(OwedPiece::Hammer, 0, 1));
        else
            owe(piece(ofABigTip ? OwedPiece::BigTipCounter : OwedPiece::SpecialCounter, indexOf(kind), 1));
    }
    // The walls and rare charms of the sales.
    for (size_t i = 0; i < oldTablePrizeKeys.size(); ++i) {
        // These two keys hold a plain count, not a list, so they are read apart from oldList.
        const std::string_view key = oldTablePrizeKeys[i];
        if (!prefs().has(key))
            continue;
        const int count = std::min(prefs().getInt(key, 0, 0, int(mostRecords)), int(mostRecords));
        prefs().remove(key);
        // Each prize gets a record of its own. Three owed walls become three Booster records, each
        // with the full wall time in milliseconds as its amount, while a charm's amount is a count
        // of one.
        for (int left = count; left > 0; --left)
            owe(i == 0 ? Owed{.kind = OwedKind::Booster,
                              .what = indexOf(BoosterKind::Walls),
                              .amount = int(_Wall._WALL_BOOST_TIME * 1000)}
                       : piece(OwedPiece::Charm, charmCode(0, CharmColor::Pink), 1));
    }
}

} // namespace brinkfall
