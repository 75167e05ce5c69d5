/*
 * Prices the unlocking of all boosters and plays it out in the store. GetBoostByID refreshes the
 * unlock-all price from the player's level whenever that row is asked for.
 * ComprarDesbloqueoBooster stores the purchase, then opens one lock per pass through a delayed job
 * until firstLockedSlot finds none. An info panel then leads to offerFreeTrial, which turns the
 * store's buttons into free uses.
 */
#include "game/boosters/unlock_all.h"

#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory.h"
#include "game/boosters/booster_store_view.h"
#include "game/hud/canvas_controller.h"
#include "game/menus/main_menu.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr float secondsPerLock = 2.4f;
constexpr float freeTrialDelay = 0.1f;

void offerFreeTrial() {
    // The player may have left while the locks opened, and was promised a choice.
    if (_Flow.EstaLibreDePausas())
        canvas().OpenBoostStore();
    for (const BoosterKind kind : allBoosters) {
        canvas().boostStoreView().showFree(kind);
        canvas().offerFreeUse(kind, freeTrialDelay);
    }
}

BoosterSlot* firstLockedSlot(BoosterShelf& shelf) {
    // Skips the first booster, whose lock is not looked at.
    for (const BoosterKind kind : std::span(allBoosters).subspan(1))
        if (shelf[kind].lock.active)
            return &shelf[kind];
    return nullptr;
}

} // namespace

int AproximaCosto(int cost) {
    // 1230 stays as it is, and 1231 becomes 1240.
    const int remainder = cost % 10;
    return remainder == 0 ? cost : cost - remainder + 10;
}

int unlockAllPrice(int fullPrice, int level) {
    const int discounts = _Booster.countReachedAt(level) - 1;
    if (discounts <= 0)
        return fullPrice;
    // The step is a sixth of the full price, not of the reduced one. With a full price of 1000 and
    // three boosters reached there are two steps: 1000 to 833 to 666, which AproximaCosto raises
    // to 670.
    const float discount = float(fullPrice) * 0.16666667f;
    int price = fullPrice;
    for (int i = 0; i < discounts; ++i)
        price = int(std::nearbyint(float(price) - discount));
    return AproximaCosto(price);
}

int BoosterUnlocks::GetDescuentoBoostDesbloqueo() const {
    return unlockAllPrice(_BOOST_STORE_UNBLOCK_COST, levelIndex());
}

const BoostStore& BoosterUnlocks::GetBoostByID(BoosterKind kind) {
    // Writes into the shared row, so a reference taken earlier sees the new cost as well.
    BoostStore& row = _Boosterstore.boostStoreList[indexOf(kind)];
    if (kind == BoosterKind::UnlockAll)
        row.cost = GetDescuentoBoostDesbloqueo();
    return row;
}

// Calls itself again after each lock that it opens.
void BoosterUnlocks::ComprarDesbloqueoBooster() {
    // Stored before the first lock moves, so a player who leaves midway keeps the purchase. This
    // method takes no Tips itself, and running these lines again on later passes changes nothing.
    prefs().setInt(keys::allBoostersUnlocked, 1);
    b_ComproDesbloqueoBoosters = true;

    BoosterStoreView& store = canvas().boostStoreView();
    store.showUnlockAll(false);
    store.flechaAtrasPanelBoost.interactable = true;
    store.shelf.setInteractable(false);

    BoosterSlot* locked = firstLockedSlot(store.shelf);
    if (!locked) {
        _CanvasMainmenu.OpenInfoPanel(Estatica.mensajeDesbloqueoBooster,
                                      [] { _CanvasMainmenu.CloseInfoPanel(offerFreeTrial); });
        return;
    }
    locked->lock.animation.play(shortUnlockClip);
    _Sound.PlayOneShot(Sound::BoosterUnlockShort);
    jobs().after(secondsPerLock, [this, locked] {
        // The lock must count as open before the next pass, or firstLockedSlot would return the
        // same slot again. Five locks take 5 * 2.4 = 12 seconds.
        locked->setLock(BoosterLock::Open);
        ComprarDesbloqueoBooster();
    });
}

} // namespace brinkfall
