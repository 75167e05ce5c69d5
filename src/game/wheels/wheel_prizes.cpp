#include "game/wheels/wheel_prizes.h"

#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/state/services.h"
#include "game/state/weighted_rows.h"

namespace brinkfall {
namespace {

void queueEach(int count, const Action& drop) {
    for (int i = 0; i < count; ++i)
        _Drop.DropGOControl(drop);
}

void queueSpecialCounters(int count, SpecialCounterKind kind) {
    queueEach(count, [kind] { _Drop.SoltarSpecialCounter(_Levelup.row(kind)); });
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

void queueTablePrize(const WheelRow& row) {
    const int amount = row.experiencia;
    switch (row.prize) {
    case WheelPrize::Silver: return _Drop.DropGOControl([amount] { _Drop.SoltarSilverCoinEnCanaleta(amount); });
    case WheelPrize::Hammers: return queueEach(amount, [] { _Drop.SoltarMartilloRandom(); });
    case WheelPrize::Bulldozer: return queueSpecialCounters(amount, SpecialCounterKind::Bulldozer);
    case WheelPrize::Surge: return queueSpecialCounters(amount, SpecialCounterKind::Surge);
    case WheelPrize::Bouncer: return queueSpecialCounters(amount, SpecialCounterKind::Bouncer);
    case WheelPrize::Counters:
    case WheelPrize::Tips: return;
    }
}

} // namespace brinkfall
