/*
 * Runs the pop-on offer, which pays coins and a prize for watching a rewarded video. A request is
 * handed to `_Drop` as a callback, which paints the panel, reports the offer and arms its button.
 * A tap starts the video; once it ends, a curtain clip plays, and a moment later the prize is paid
 * if it was earned, the panel closes and the game resumes. `PuedeMostrarPopon` is a separate
 * question for the caller, as `SetPoponOffer` does not ask it.
 */
#include "game/offers/pop_on_offer.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ads/ad_policy.h"
#include "game/analytics/events.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/offers/pop_on_panel.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/lesson_cues.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

#include <algorithm>

namespace brinkfall {

// `grant` dereferences the result for each prize without a case of its own there, so a prize that
// maps to no booster here needs one.
std::optional<BoosterKind> boosterOf(PopOnPrize prize) {
    switch (prize) {
    case PopOnPrize::Wall: return BoosterKind::Walls;
    case PopOnPrize::Bouncer: return BoosterKind::Bouncer;
    case PopOnPrize::GiantCounter: return BoosterKind::SurgeCounter;
    case PopOnPrize::LongPusher: return BoosterKind::Bulldozer;
    case PopOnPrize::Cascade: return BoosterKind::Cascade;
    default: return std::nullopt;
    }
}

namespace {

constexpr std::string_view adLocation = "PopOn";
/// The curtain is up before the game changes behind it.
constexpr float curtainLead = 0.07f;

// `offersPopOn` must hold its entries in the order of the prizes' numbers.
std::string_view nameOf(PopOnPrize prize) {
    return Estatica.offersPopOn[indexOf(prize)].name;
}

/// The seconds that a booster lasts; those that do not last take none.
float secondsOf(BoosterKind kind) {
    switch (kind) {
    case BoosterKind::Walls: return _Wall._WALL_BOOST_TIME;
    case BoosterKind::Bouncer: return _Bouncer._BOUNCER_BOOST_TIME;
    default: return 0;
    }
}

void grant(PopOnPrize prize) {
    switch (prize) {
    case PopOnPrize::RandomCharm: return machine().AparecerRandomCharm();
    case PopOnPrize::PinLighter: return machine().AparecerPinLighter();
    case PopOnPrize::ProSpinner: return machine().giveDailySpin();
    case PopOnPrize::Hammer: return _Martillos.PremioPopOnofferMartillo();
    default: {
        // Owed in the commit of the prize, so that a close or a kill before it starts starts it at the next start.
        const BoosterKind kind = *boosterOf(prize);
        // The amount is in milliseconds: 12.5 seconds become 12500. A booster that does not last
        // has 0 seconds and is owed as 1, so the amount is never zero.
        _Drop.owe(
            Owed{.kind = OwedKind::Booster, .what = indexOf(kind), .amount = std::max(1, int(secondsOf(kind) * 1000))});
        return;
    }
    }
}

// The coins fly from the panel's watch button, so this has to run before the panel is closed.
void pay(PopOnPrize prize) {
    CanvasController& ui = canvas();
    ui.EfectoCoinsCanvas(_Popon._POPONOFFER_COUNTERS_ADD, _CanvasPopon.csc->watchButton().toCanvas(),
                         ui.ganaCounter->toCanvas(), ui.coinNormalMaterial);
    grant(prize);
    _Firebaseevento.EventoSelectContent(events::selectContent, indexOf(prize), nameOf(prize));
}

void videoEnded(PopOnPrize prize, bool earned) {
    if (earned) {
        pay(prize);
    } else {
        logDebug("volvimos de ver el video reward pero con respuesta 0 del popup offer, sacamos la pause y todo a la "
                 "normalidad");
        canvas().cortinaBugaAds->animation.stop();
    }
    // These steps run whether or not the prize was earned; skipping them on one path would leave
    // the panel up and the game without its resume.
    _CanvasPopon.ClosePopOnOffer();
    machine().ResumeGame();
    adPolicy().returnFromAd();
}

void watchVideo(PopOnPrize prize) {
    // Stopped before the video, so that the offer cannot run out while the player watches.
    _CanvasPopon.csc->stopCountdown();
    _Firebaseevento.Evento(events::showRewardedAd, adLocation);
    Estatica.locationAD = adLocation;
    adPolicy().MuestraVideoReward([prize](bool earned) {
        canvas().cortinaBugaAds->animation.play(adCurtainClip);
        jobs().after(curtainLead, [prize, earned] { videoEnded(prize, earned); });
    });
}

void present(PopOnOfferCode code, bool fromTimer) {
    CanvasPoponController& panel = *_CanvasPopon.csc;
    // The panel turns the code into a prize, and that same prize is reported, armed and later
    // paid, so what the player sees is what they get.
    const PopOnPrize prize = panel.PaintPopon(code);
    _Firebaseevento.EventoOffer(events::presentOffer, nameOf(prize), indexOf(prize));
    if (fromTimer)
        adPolicy().PopOnOfferSystem120Seconds();
    // Armed before the panel plays, so it never appears with the handler of an earlier offer.
    panel.SetEventButtonPoponOffer([prize] { watchVideo(prize); });
    panel.PlayPoponOffer();
}

bool somethingHoldsTheScreen() {
    return Estatica.b_EVENTOSUBIENDOLEVEL || Estatica.b_pauseGamePorSpinner || Estatica.b_pauseGamePorDailySpinner ||
           Estatica.b_pauseGamePorGarraGame || Estatica.b_pauseGamePorPachinko || Estatica.b_pauseGamePorChallenge ||
           Estatica.b_pauseDeLevelUp || Estatica.b_OtherGameSpecialCounterActived ||
           Estatica.b_OtherGameActionActived || !machine().panelesCerrados() || Estatica._lessons->tapadorALL->active;
}

} // namespace

void PopOnOffers::SetPoponOffer(PopOnOfferCode code, bool fromTimer) {
    // The cast makes a negative code huge, so one comparison rejects codes below the range as well
    // as above it.
    if (size_t(indexOf(code)) >= wireTexts<PopOnOfferCode>.size())
        return logWarning("There is no pop-on offer with the code {}", indexOf(code));
    _Drop.DropPoponControl([code, fromTimer] { present(code, fromTimer); });
}

// Also nudges the ads: with no video ready the answer is false even if a retry succeeds at once,
// and the gain comes at a later call. A ready interstitial does not make an offer possible; it
// only spares its own retry.
bool PopOnOffers::PuedeMostrarPopon() const {
    AdScript& ads = adPolicy();
    if (ads.EstaListoVideoReward())
        return !somethingHoldsTheScreen();
    ads._hyperBidManager.retryVideoNow();
    if (!ads.EstaListoInterestitial())
        ads._hyperBidManager.retryInterstitialNow();
    return false;
}

void PopOnOffers::ClosePopOnOffer() {
    csc->ClosePopon();
}

} // namespace brinkfall
