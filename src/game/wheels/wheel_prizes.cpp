#include "game/wheels/wheel_prizes.h"

#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/prizes_owed.h"
#include "game/state/services.h"
#include "game/state/weighted_rows.h"

namespace brinkfall {
namespace {

/// One step of the drop queue for each piece, which is paid as it drops.
void queueEach(WheelPrize prize, int count, const Action& drop) {
    for (int i = 0; i < count; ++i)
        _Drop.DropGOControl([prize, drop] {
            drop();
            _PrizesOwed.paid(prize, 1);
        });
}

void queueSpecialCounters(WheelPrize prize, int count, SpecialCounterKind kind) {
    queueEach(prize, count, [kind] { _Drop.SoltarSpecialCounter(_Levelup.row(kind)); });
}

} // namespace

int WheelDraw::SumPosibility(int index, const WheelRows& table) {
    return runningWeight(index, table);
}

const WheelRow& WheelDraw::rowForRoll(int roll, const WheelRows& table) {
    return table[positionForRoll(roll, table)];
}

const WheelRow& WheelDraw::draw(const WheelRows& table) {
    return rowForRoll(rng().range(0, SumPosibility(wheelSegments - 1, table) + 1), table);
}

void queueTablePieces(WheelPrize prize, int amount) {
    switch (prize) {
    case WheelPrize::Silver:
        return _Drop.DropGOControl([amount] {
            _Drop.SoltarSilverCoinEnCanaleta(amount, [](int batch) { _PrizesOwed.paid(WheelPrize::Silver, batch); });
        });
    case WheelPrize::Hammers: return queueEach(prize, amount, [] { _Drop.SoltarMartilloRandom(); });
    case WheelPrize::Bulldozer: return queueSpecialCounters(prize, amount, SpecialCounterKind::Bulldozer);
    case WheelPrize::Surge: return queueSpecialCounters(prize, amount, SpecialCounterKind::Surge);
    case WheelPrize::Bouncer: return queueSpecialCounters(prize, amount, SpecialCounterKind::Bouncer);
    case WheelPrize::Counters:
    case WheelPrize::Tips: return;
    }
}

void winTablePrize(const WheelRow& row, std::vector<Action>* held) {
    _PrizesOwed.owe(row);
    const auto queue = [prize = row.prize, amount = row.experiencia] { queueTablePieces(prize, amount); };
    if (held)
        held->push_back(queue);
    else
        queue();
}

} // namespace brinkfall
