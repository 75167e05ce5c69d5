#include "game/piggy_banks/piggy_prizes.h"

#include "art/icons.h"
#include "engine/core/log.h"
#include "game/boosters/booster_inventory.h"
#include "game/cards/cards.h"
#include "game/charms/charms.h"
#include "game/machine/machine_script.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/announcements.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr std::array commonColors{CharmColor::Blue, CharmColor::Green, CharmColor::Purple};

Picture grantCharm(CharmColor color) {
    const auto families = _Charm.GetUnlockedCharms();
    const int id = rng().pick(families).id;
    _Charm.SumarColorACharm(id, color);
    machine().CheckCharmLevelUp(_Charm.GetCharmLevelByID(id), false, MysteryCharm{id - 1, color});
    _Announce.taskDone.raise(TaskKind::Charm);
    logDebug("Charm en chanchito {} color {}", id, indexOf(color));
    return charmPicture(id, color);
}

Picture grantBooster() {
    const BoosterKind kind = _Booster.GetRandomBooster().index;
    _Booster.AddBoooster(kind, 1);
    return boosterPicture(kind);
}

Picture grantMainPrize(PiggyKind kind) {
    switch (kind) {
    case PiggyKind::Standard: return grantCharm(rng().pick(commonColors));
    case PiggyKind::Booster: return grantBooster();
    case PiggyKind::Charming: return grantCharm(CharmColor::Pink);
    case PiggyKind::DropZone: return art::icons::plinko;
    case PiggyKind::Lucky: break;
    }
    return art::icons::claw;
}

} // namespace

PiggyPrize grantPiggyPrize(PiggyKind kind) {
    PiggyPrize prize{.picture = grantMainPrize(kind)};
    if (kind == PiggyKind::DropZone)
        prize.sideGame = machine().owePlinko();
    else if (kind == PiggyKind::Lucky)
        prize.sideGame = machine().oweClaw();
    if (kind != PiggyKind::Standard) {
        // Drawn now: the cards wait in the drop queue until the machine runs again.
        _Cartas.GanarCartas(CardEvent::PIGGY, 1);
        prize.hammerColor = _Martillos.GetRandomMartillo(1).front();
        prize.hammers = _Martillos.martillosPiggyRewardCantidad[indexOf(kind)];
        for (int i = 0; i < prize.hammers; ++i)
            _Martillos.SumarColor(prize.hammerColor);
    }
    // In the same frame as the price, so that the two are stored together.
    machine().SaveGame();
    return prize;
}

} // namespace brinkfall
