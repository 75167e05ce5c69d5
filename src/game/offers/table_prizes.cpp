#include "game/offers/table_prizes.h"

#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/shop/purchase_manager.h"
#include "game/state/services.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

/// More than this can only come from a damaged save.
constexpr int mostOwed = 100;

std::string_view keyOf(TablePrize prize) {
    return prize == TablePrize::Walls ? "owedWalls" : "owedRareCharms";
}

int owed(TablePrize prize) {
    return prefs().getInt(keyOf(prize), 0, 0, mostOwed);
}

void start(TablePrize prize) {
    if (prize == TablePrize::Walls)
        machine().AparecerWall();
    else
        _Drop.SoltarCharmBoost();
    // The queue comes to this only while the machine runs, and after the charm.
    _Drop.DropGOControl([prize] {
        prefs().setInt(keyOf(prize), std::max(owed(prize) - 1, 0));
        machine().SaveGamePhysics();
    });
}

} // namespace

void grantTablePrize(TablePrize prize) {
    prefs().setInt(keyOf(prize), owed(prize) + 1);
    start(prize);
}

void resumeTablePrizes() {
    for (const TablePrize prize : {TablePrize::Walls, TablePrize::RareCharm})
        for (int left = owed(prize); left > 0; --left)
            whenPlayHasStarted([prize] { start(prize); });
}

} // namespace brinkfall
