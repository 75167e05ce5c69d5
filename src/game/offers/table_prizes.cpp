/*
 * Hands a sale's table prize to _Drop as a debt instead of starting it here.
 */
#include "game/offers/table_prizes.h"

#include "game/machine/challenge_count.h"
#include "game/machine/drop.h"
#include "game/state/tuning.h"

namespace brinkfall {

void grantTablePrize(TablePrize prize) {
    if (prize == TablePrize::Walls) {
        // The boost time goes in as whole thousandths: 2.5 would become 2500.
        _Drop.owe(Owed{.kind = OwedKind::Booster,
                       .what = indexOf(BoosterKind::Walls),
                       .amount = int(_Wall._WALL_BOOST_TIME * 1000)});
        return;
    }
    countBoosterUse();
    _Drop.owe(OwedPiece::Charm, charmCode(0, CharmColor::Pink));
}

} // namespace brinkfall
