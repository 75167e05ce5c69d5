/*
 * Turns one big tip into owed drops: it draws rows by weight from those open to the player's level
 * and queues a piece for each.
 */
#include "game/levels/big_tip.h"

#include "game/levels/reward_draw.h"
#include "game/machine/drop.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

void queueDrops(const BigTipTable& reward) {
    // The hammer row passes its `experiencia` on as the number of hammers, 5 in the table; other
    // rows pass on only their kind.
    if (reward.index == SpecialCounterKind::Hammer)
        _Drop.owe(OwedPiece::Hammer, 0, reward.experiencia);
    else
        _Drop.owe(OwedPiece::BigTipCounter, indexOf(reward.index));
}

} // namespace

void BigTipRewards::DropEvent() const {
    // The upper bound of `range` is exclusive, hence the + 1: limits of 1 and 1 become range(1,
    // 2), which gives 1.
    const int draws = rng().range(_BIG_TIP_MIN_SPECIALCOUNTER, _BIG_TIP_MAX_SPECIALCOUNTER + 1);
    for (int i = 0; i < draws; ++i)
        if (const BigTipTable* reward = GetRandomSpecialCounterBigTipEvent())
            queueDrops(*reward);
}

std::vector<const BigTipTable*> BigTipRewards::GetLevelUpBigTipTableFiltrada() const {
    return drawableRows(meta, levelIndex());
}

const BigTipTable* BigTipRewards::GetRandomSpecialCounterBigTipEvent() const {
    return drawRow(GetLevelUpBigTipTableFiltrada(), rng());
}

} // namespace brinkfall
