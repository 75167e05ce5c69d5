/*
 * Puts the game's global modules back to their initial state by assigning a default-built value
 * over each. The objects stay where they are, so pointers to them remain good while their contents
 * are replaced. Game does this at its start, at its end and when one game scene replaces another,
 * each time with no scene alive.
 */
#include "app/modules.h"

#include "game/boosters/booster_inventory.h"
#include "game/boosters/booster_inventory_panel.h"
#include "game/cards/cards.h"
#include "game/cards/cards_panel.h"
#include "game/challenge/challenge.h"
#include "game/charms/charms.h"
#include "game/hud/pit_effects.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_rewards.h"
#include "game/levels/level_up_panel.h"
#include "game/machine/drop.h"
#include "game/machine/piece_pool.h"
#include "game/menus/badges.h"
#include "game/menus/claw_entry.h"
#include "game/menus/main_menu.h"
#include "game/menus/sub_menus.h"
#include "game/offers/pop_on_offer.h"
#include "game/piggy_banks/hammers.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/prompts/level_prompts.h"
#include "game/prompts/rating.h"
#include "game/question/textos.h"
#include "game/shop/shop_panel.h"
#include "game/shop/store_tables.h"
#include "game/state/announcements.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/tuning.h"
#include "game/trophies/achievements.h"
#include "game/tutorial/tutorial.h"
#include "game/wheels/wheel_prizes.h"

namespace brinkfall {
namespace {

// The comma fold assigns from left to right, so modules are reset in the order they are listed.
// Each type must be default-constructible and assignable.
template <class... Module>
void reset(Module&... modules) {
    ((modules = Module()), ...);
}

} // namespace

void resetModules() {
    // A global module left out of these lists carries its state into the next game.
    reset(Estatica, _Bank, _, Textos, _Announce);
    reset(_Gameplay, _Fisicas, _Dozer, _Wall, _Bouncer, _Cascada, _Bigcounter, _Mysterybox, _Pinlighter, _Shakebar);
    // The scene's Core builds _Efectos, so a reset after that would wipe what it built.
    reset(_Pool, _Drop, _Efectos);
    reset(_CanvasMainmenu, _CanvasSubmenu, _CanvasChallenge, _CanvasNotificacion);
    reset(_Levelup, _Bigtip, _CanvasLevelup);
    reset(_Booster, _Boosterstore, _CanvasBoosterInventory);
    reset(_Charm);
    reset(_Cartas, _CanvasCards);
    reset(_Martillos, _CanvasPiggybank);
    reset(_Achievements);
    reset(_Challenge);
    // Called on the fresh object, because the assignment above overwrites whatever _Challenge held
    // before it.
    _Challenge.listenToPlay();
    reset(_Question, _Tutorial);
    reset(_Spinner, _Dailyspinner, _Prospinner);
    reset(_Garra, _CanvasGarra);
    reset(_Pachinko);
    reset(_Owed);
    reset(_Store, _Currencystore, _CanvasShop);
    reset(_Welcomeoffer, _Interestialoffer, _Popon, _CanvasPopon);
    reset(_Rate, _Share, _Vostrel);
}

} // namespace brinkfall
