/*
 * Draws a wheel's row by weight, and turns prizes that fall on the table into owed records. The
 * wheels share the draw and pass in their own tables. winTablePrize gets a record from piecesOf,
 * and either queues it at once or leaves that to the caller.
 */
#include "game/wheels/wheel_prizes.h"

#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/piece_pool.h"
#include "game/state/services.h"
#include "game/state/weighted_rows.h"

namespace brinkfall {
int WheelDraw::SumPosibility(int index, const WheelRows& table) {
    return runningWeight(index, table);
}

const WheelRow& WheelDraw::rowForRoll(int roll, const WheelRows& table) {
    return table[positionForRoll(roll, table)];
}

const WheelRow& WheelDraw::draw(const WheelRows& table) {
    // The end of the range is left out, hence the + 1. The Spinner's weights add up to 100, so
    // rolls 0 to 20 give row 0, and 21 to 25 give row 1.
    return rowForRoll(rng().range(0, SumPosibility(wheelSegments - 1, table) + 1), table);
}

namespace {

/// The owed record of a prize's pieces, or none for Counters and Tips.
std::optional<Owed> piecesOf(WheelPrize prize, int amount) {
    const auto pieces = [amount](OwedPiece piece, int detail = 0) {
        return Owed{.kind = OwedKind::Piece, .what = indexOf(piece), .detail = detail, .amount = amount};
    };
    switch (prize) {
    case WheelPrize::Silver: return pieces(OwedPiece::Silver);
    case WheelPrize::Hammers: return pieces(OwedPiece::Hammer);
    case WheelPrize::Bulldozer: return pieces(OwedPiece::SpecialCounter, indexOf(SpecialCounterKind::Bulldozer));
    case WheelPrize::Surge: return pieces(OwedPiece::SpecialCounter, indexOf(SpecialCounterKind::Surge));
    case WheelPrize::Bouncer: return pieces(OwedPiece::SpecialCounter, indexOf(SpecialCounterKind::Bouncer));
    case WheelPrize::Counters:
    case WheelPrize::Tips: break;
    }
    return std::nullopt;
}

} // namespace

// As the tables stand, Silver comes to 2, 5 and 20 at most, so the answer is 20. A prize on no
// wheel gives 0.
int largestWheelPrize(WheelPrize prize) {
    int largest = 0;
    for (const WheelRows* table :
         {&_Spinner.spinnerCounterTable, &_Dailyspinner.dailySpinnerCounterTable, &_Prospinner.proSpinnerCounterTable})
        for (const WheelRow& row : *table)
            if (row.prize == prize)
                largest = std::max(largest, row.experiencia);
    return largest;
}

void winTablePrize(const WheelRow& row, std::vector<int>* held) {
    const auto pieces = piecesOf(row.prize, row.experiencia);
    if (!pieces)
        return;
    // A rain of more than a pool's worth would only hold the queue up.
    Owed record = *pieces;
    record.amount = std::min(record.amount, PiecePool::largest);
    // With `held`, the record's number goes to the caller, who has to queue it.
    if (held)
        held->push_back(_Owed.owe(record));
    else
        _Drop.owe(record);
}

} // namespace brinkfall
