/*
 * Keeps a stored record of prizes that were won but have not yet dropped, so that they outlive the
 * run. Owing adds to the record and stores it; the queued drop later releases the piece, takes it
 * off the record and saves the table. At a start, load reads the record and keeps a copy, and
 * payAtStart queues drops from that copy. Wheel prizes are held as counts, the others as lists of
 * codes that pack two values into one number.
 */
#include "game/machine/prizes_owed.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/bank.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/preferences.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr std::string_view wheelsKey = "wheelPrizesOwed";
constexpr std::string_view clawKey = "clawCharmsOwed";
constexpr std::string_view specialCountersKey = "specialCountersOwed";

// The prize must be a piece prize, since the array starts at firstPiecePrize and an earlier one
// would fall outside it.
int& countOf(PrizesOwed::Pieces& pieces, WheelPrize prize) {
    return pieces.wheels[size_t(indexOf(prize) - PrizesOwed::firstPiecePrize)];
}

bool isPiecePrize(WheelPrize prize) {
    return indexOf(prize) >= PrizesOwed::firstPiecePrize;
}

// With four colours, family 3 in colour 2 becomes 14; dividing by 4 gives back 3, and the
// remainder is 2.
int clawCode(int charmId, CharmColor color) {
    return charmId * charmColorCount + indexOf(color);
}

int specialCounterCode(SpecialCounterKind kind, bool ofABigTip) {
    return indexOf(kind) + (ofABigTip ? specialCounterKindCount : 0);
}

void storeList(std::string_view key, std::span<const int> values) {
    // This also holds for an empty list, so a record with nothing owed leaves no key behind. Claw
    // codes are never 0 as long as family ids start at 1.
    if (std::ranges::all_of(values, [](int value) { return value == 0; }))
        prefs().remove(key);
    else
        prefs().setString(key, commaList(values));
}

/// Reads a stored list of codes, as far as the first one that is not valid.
std::vector<int> loadCodes(std::string_view key, bool (*isValid)(int)) {
    std::vector<int> codes;
    const auto text = storedText(key);
    if (!text)
        return codes;
    for (const std::string_view field : split(*text, ',')) {
        const auto code = parseNumber<int>(field);
        // The codes before a bad field are kept, and the rest of the text is dropped with a
        // warning. The size limit stops an overlong list in the same way.
        if (!code || !isValid(*code) || std::ssize(codes) == PiecePool::largest) {
            warnOfBadValue(key, *text);
            break;
        }
        codes.push_back(*code);
    }
    return codes;
}

bool isClawCode(int code) {
    // Family ids start at 1, so with four colours the codes 0 to 3 are refused, and so are
    // negative ones.
    return code / charmColorCount >= 1 && code / charmColorCount <= charmFamilyCount;
}

bool isSpecialCounterCode(int code) {
    // The remainder strips the big tip offset, so Card is refused in both halves of the range.
    return code >= 0 && code < 2 * specialCounterKindCount &&
           SpecialCounterKind(code % specialCounterKindCount) != SpecialCounterKind::Card;
}

// Removes a single match, because equal codes stand for separate prizes. A code that is not there
// changes nothing.
void erase(std::vector<int>& codes, int code) {
    if (const auto found = std::ranges::find(codes, code); found != codes.end())
        codes.erase(found);
}

void dropOwedSpecialCounter(SpecialCounterKind kind, bool ofABigTip) {
    _Drop.DropGOControl([kind, ofABigTip] {
        if (kind == SpecialCounterKind::Hammer)
            _Drop.SoltarMartilloRandom();
        else if (ofABigTip)
            _Drop.SoltarSpecialCounter(BigTipTable{.index = kind});
        else
            _Drop.SoltarSpecialCounter(_Levelup.row(kind));
        // Called after the drop and inside the same job, so that the table saved by paid already
        // holds the piece. A hammer drops the same way for both sources, but the flag is still
        // needed to find its code.
        _PrizesOwed.paid(kind, ofABigTip);
    });
}

} // namespace

// Only records the pieces, with experiencia as their number; queueing the drop is left to the
// caller. Bank prizes are passed over.
void PrizesOwed::owe(const WheelRow& row) {
    if (!isPiecePrize(row.prize))
        return;
    addSaturating(countOf(owed, row.prize), row.experiencia);
    store();
}

void PrizesOwed::owe(int charmId, CharmColor color) {
    owed.clawCharms.push_back(clawCode(charmId, color));
    store();
}

void PrizesOwed::owe(SpecialCounterKind kind, bool ofABigTip) {
    owed.specialCounters.push_back(specialCounterCode(kind, ofABigTip));
    store();
}

void PrizesOwed::paid(WheelPrize prize, int count) {
    int& left = countOf(owed, prize);
    // Stops at zero, so paying more than is owed cannot leave a negative count.
    left = std::max(0, left - count);
    storePaid();
}

void PrizesOwed::paid(int charmId, CharmColor color) {
    erase(owed.clawCharms, clawCode(charmId, color));
    storePaid();
}

void PrizesOwed::paid(SpecialCounterKind kind, bool ofABigTip) {
    erase(owed.specialCounters, specialCounterCode(kind, ofABigTip));
    storePaid();
}

void PrizesOwed::store() const {
    storeList(wheelsKey, owed.wheels);
    storeList(clawKey, owed.clawCharms);
    // Not by storeList: a list of a level-up's Counters holds only zeros.
    if (owed.specialCounters.empty())
        prefs().remove(specialCountersKey);
    else
        prefs().setString(specialCountersKey, commaList(owed.specialCounters));
}

void PrizesOwed::storePaid() const {
    store();
    // The pieces that were paid are on the table now, and go into its snapshot in the same commit.
    machine().SaveGamePhysics();
}

void PrizesOwed::load() {
    loadCommaList(wheelsKey, owed.wheels);
    // A damaged count would hold the drop queue up for good.
    for (int& count : owed.wheels)
        count = std::min(count, PiecePool::largest);
    owed.clawCharms = loadCodes(clawKey, isClawCode);
    owed.specialCounters = loadCodes(specialCountersKey, isSpecialCounterCode);
    // The copy separates what the last run left from what is won before payAtStart, which would
    // otherwise be queued twice.
    lastRun_ = owed;
}

void PrizesOwed::payAtStart() {
    // Emptying the copy makes a second call do nothing. The record in owed stays until each drop
    // pays it, so a kill halfway loses none of the rest.
    const Pieces unpaid = std::exchange(lastRun_, {});
    if (unpaid.clawCharms.empty() && unpaid.specialCounters.empty() &&
        std::ranges::all_of(unpaid.wheels, [](int count) { return count == 0; }))
        return;
    logDebug("Dropping the prizes that the last run left unpaid");
    for (int i = 0; i < piecePrizeCount; ++i)
        queueTablePieces(WheelPrize(firstPiecePrize + i), unpaid.wheels[size_t(i)]);
    for (const int code : unpaid.clawCharms)
        queueClawCharm(code / charmColorCount, CharmColor(code % charmColorCount));
    // Already owed: they are queued without being owed a second time.
    for (const int code : unpaid.specialCounters)
        dropOwedSpecialCounter(SpecialCounterKind(code % specialCounterKindCount), code >= specialCounterKindCount);
}

// Does not owe the charm itself, so it must be on the record already, as it is when payAtStart
// calls this.
void queueClawCharm(int charmId, CharmColor color) {
    _Drop.DropGOControl([charmId, color] {
        _Drop.SoltarCharmNoGUI(charmId, color);
        _PrizesOwed.paid(charmId, color);
    });
}

void queueLevelUpPiece(SpecialCounterKind kind) {
    // Owed before it is queued, so that a run that ends before the drop still leaves it on record.
    _PrizesOwed.owe(kind, false);
    dropOwedSpecialCounter(kind, false);
}

void queueBigTipPiece(SpecialCounterKind kind) {
    _PrizesOwed.owe(kind, true);
    dropOwedSpecialCounter(kind, true);
}

} // namespace brinkfall
