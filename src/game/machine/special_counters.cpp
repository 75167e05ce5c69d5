/*
 * Pays for a collected special Counter in two parts. CollectSpecialCounter first credits the
 * Counters and experience of the kind's row, with the charm bonuses, and applyEffect then adds
 * what is particular to the kind: a booster, an owed charm, a tip, a mini game or an offer. A kind
 * without an effect of its own still pays its row.
 */
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/offers/pop_on_offer.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

// The booster goes into the inventory and is not started here.
void giveBooster(BoosterKind kind) {
    _Booster.AddBoooster(kind, 1);
    canvas().AddPoolAnimacion(Toast::BoosterCollected);
}

void giveMysteryBox() {
    _Sound.PlayOneShot(Sound::PrizeWon);
    canvas().AddPoolAnimacion(Toast::MysteryBox);
    _Drop.owe(OwedPiece::Charm, charmCode(mysteryBoxCharmId, CharmColor::Blue));
}

void giveTip() {
    machine().ActivarTipColect();
    machine().AddTips(1);
    _Sound.PlayOneShot(Sound::TipWon);
    _Firebaseevento.EventoEarn(currency_names::tip, 1, "Collect Special Counter: Tip");
}

/// A cascade is worth more with the gutters guarded.
void offerGuardForCascade() {
    // Each offer has its own unlock level. With both unlocked, one is picked at random; with
    // neither, the empty check keeps pick from being called on an empty list. The bank must also
    // hold at least the tunable's number of Counters.
    std::vector<PopOnOfferCode> offers;
    if (levelIndex() >= _Popon._POPONOFFER_LEVEL_UNLOCK_WALLS)
        offers.push_back(PopOnOfferCode::AfterCascadeWalls);
    if (levelIndex() >= _Popon._POPONOFFER_LEVEL_UNLOCK_BOUNCER)
        offers.push_back(PopOnOfferCode::AfterCascadeBouncer);
    if (!offers.empty() && _Bank.counterBank >= _Popon._POP_ON_CANCEL_WALL_BOUNCER_COUNTERS)
        _CanvasPopon.PopOnOfferPool(rng().pick(offers));
}

void applyEffect(SpecialCounterKind kind) {
    using enum SpecialCounterKind;
    switch (kind) {
    case MysteryBox: return giveMysteryBox();
    case Walls: giveBooster(BoosterKind::Walls); return _CanvasPopon.PopOnOfferPool(PopOnOfferCode::AfterWalls);
    case Surge: return giveBooster(BoosterKind::SurgeCounter);
    case Bouncer: return giveBooster(BoosterKind::Bouncer);
    case Bulldozer: return giveBooster(BoosterKind::Bulldozer);
    case Cascade: giveBooster(BoosterKind::Cascade); return offerGuardForCascade();
    // The experience was already paid from the row, so the toast is all that is left to do.
    case Xp10:
    case Xp20: return canvas().AddPoolAnimacion(Toast::ExpBonus);
    case Silver: return machine().AgregarProgresoAchievement(Tipos_trofeos::Silver_Surfer, 1);
    case PinLighter: return machine().AparecerPinLighter();
    case Tip: return giveTip();
    // The switches here and in the next two cases hold back the game itself; the row's Counters
    // and experience have been paid by then.
    case DropZones:
        if (!Estatica.noPlinko)
            machine().ActivateMiniGame();
        return;
    case Spinner:
        if (!Estatica.noSpinner)
            machine().ActivateSpinner();
        return;
    case Question:
        if (!Estatica.noQOTD)
            machine().LlamarPreguntaDelDia();
        return;
    default: return;
    }
}

} // namespace

void MachineScoring::CollectSpecialCounter(SpecialCounterKind id) {
    const LevelUpTable& row = _Levelup.row(id);
    ++monedasCorrectas;
    // The cast drops the fraction of the bonus: 2.9 adds 2 Counters. The experience bonus below is
    // cut in the same way.
    AddCounters(row.crt + int(_Charm.crtSpecialCounterBonus));
    machine().CheckLevelUp(row.experiencia + int(_Charm.xpSpecialCounterRewardBonus));
    applyEffect(id);
}

} // namespace brinkfall
