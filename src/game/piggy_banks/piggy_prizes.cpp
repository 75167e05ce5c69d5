/*
 * Decides what a piggy bank holds and gives it to the player. grantPiggyPrize first has
 * grantMainPrize add the charm or booster and describe it, then records an owed side game, adds
 * the card and the extra hammers, and saves last so that everything is included. The returned
 * PiggyPrize is for display and for opening the side game; nothing more has to be granted from it.
 */
#include "game/piggy_banks/piggy_prizes.h"

#include "art/icons.h"
#include "engine/core/log.h"
#include "game/boosters/booster_inventory.h"
#include "game/cards/cards.h"
#include "game/charms/charms.h"
#include "game/kit/piece_names.h"
#include "game/machine/machine_script.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/announcements.h"
#include "game/state/services.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

// Pink is left out: here it comes only from the Charming piggy.
constexpr std::array commonColors{CharmColor::Blue, CharmColor::Green, CharmColor::Purple};

struct MainPrize {
    Picture picture;
    std::string name;
};

std::string_view colorName(CharmColor color) {
    static constexpr std::array<std::string_view, charmColorCount> names{"Blue", "Green", "Pink", "Purple"};
    return names.at(size_t(indexOf(color)));
}

MainPrize grantCharm(CharmColor color) {
    const auto families = _Charm.GetUnlockedCharms();
    const int id = rng().pick(families).id;
    _Charm.SumarColorACharm(id, color);
    // The level is read after the new charm has been added, so it takes that charm into account.
    machine().CheckCharmLevelUp(_Charm.GetCharmLevelByID(id), false, MysteryCharm{id - 1, color});
    _Announce.taskDone.raise(TaskKind::Charm);
    logDebug("Charm en chanchito {} color {}", id, indexOf(color));
    // "Car Charms" names the set; one of them is a "Car Charm".
    std::string_view set = charmSetName(id);
    // With pink, "Car Charms" becomes "Pink Car Charm". A name without a final "s" is kept whole.
    set.remove_suffix(set.ends_with('s') ? 1 : 0);
    return {charmPicture(id, color), fmt::format("{} {}", colorName(color), set)};
}

MainPrize grantBooster() {
    const BoosterKind kind = _Booster.GetRandomBooster().index;
    _Booster.AddBoooster(kind, 1);
    return {boosterPicture(kind), std::string(boosterName(kind))};
}

MainPrize grantMainPrize(PiggyKind kind) {
    switch (kind) {
    case PiggyKind::Standard: return grantCharm(rng().pick(commonColors));
    case PiggyKind::Booster: return grantBooster();
    case PiggyKind::Charming: return grantCharm(CharmColor::Pink);
    // Only described here; grantPiggyPrize records the game that is owed.
    case PiggyKind::DropZone: return {art::icons::plinko, "A Drop Zone game"};
    case PiggyKind::Lucky: break;
    }
    return {art::icons::claw, "A Prize Claw game"};
}

} // namespace

PiggyPrize grantPiggyPrize(PiggyKind kind) {
    auto [picture, name] = grantMainPrize(kind);
    PiggyPrize prize{.picture = picture, .name = std::move(name)};
    if (kind == PiggyKind::DropZone)
        prize.sideGame = machine().owePlinko();
    else if (kind == PiggyKind::Lucky)
        prize.sideGame = machine().oweClaw();
    // A Standard piggy skips this and keeps hammers at 0, by which the view hides the hammer line.
    if (kind != PiggyKind::Standard) {
        // Drawn now: the cards wait in the drop queue until the machine runs again.
        _Cartas.GanarCartas(CardEvent::PIGGY, 1);
        // One colour is drawn for the whole reward, so a count of 3 means three hammers of the
        // same colour.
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
