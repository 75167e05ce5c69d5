/*
 * Decides when an interstitial, a sale or a pop-on offer comes up, and leaves the loading and
 * showing of ads to `_hyperBidManager`. A check on each frame starts one timer per stretch without
 * a touch; when it runs out, `playerIsIdle` chooses between an ad and a sale. Both choices pass
 * the same test that the screen is free. `holdGameForAd` sets the shared flag
 * `Estatica.b_EstaViendoAds` and `returnFromAd` clears it; while it is set, that test fails and
 * the frame check starts no idle timer. The constructor puts the object into `Estatica`, so it
 * must run before `adPolicy()` is called.
 */
#include "game/ads/ad_policy.h"

#include "engine/core/log.h"
#include "game/cards/cards_panel.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/offers/pop_on_offer.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/bank.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr std::string_view idleTag = "INTERSTITIALADNOTTOUCHED";
constexpr std::string_view popOnTag = "POPONDELAY";
constexpr std::string_view videosEverKey = "rewarded_video_perDay_cont";

/// After this many idle ads it is a sale's turn.
constexpr int adsBetweenSales = 2;
/// With no more Counters than this, the sale is of Counters.
constexpr int fewCounters = 5;

int countOneMore(std::string_view key) {
    int count = storedCount(key);
    addSaturating(count, 1);
    prefs().setInt(key, count);
    return count;
}

void openRandomSale() {
    rng().range(0, 100) >= 50 ? canvas().OpenInterstitalSales1() : canvas().OpenInterstitalSales2();
}

// Works on a copy, so the tables in `Estatica` stay whole. A level equal to a threshold counts as
// having reached it: with an unlock level of 10, level 9 takes the early list and level 10 the
// later one.
std::vector<PopOnOfferCode> offersAtLevel(int level) {
    using Codes = std::vector<PopOnOfferCode>;
    const auto& early = Estatica.PopOnOfferAvailableBeforeLevelDesbloqueo;
    const auto& later = Estatica.PopOnOfferAvailableAfterLevelDesbloqueo;
    Codes codes = level < Estatica.PopOnOfferNivelDeDesbloqueoOfertas ? Codes(early.begin(), early.end())
                                                                      : Codes(later.begin(), later.end());
    // Hammers are added on top of either list, while the two cascade offers below are taken out,
    // every occurrence of them, until their own levels are reached.
    if (level >= _Martillos._UNLOCK_HAMMER_SYSTEM && _Popon.b_OfertaMartillosActivada)
        codes.push_back(PopOnOfferCode::Hammer);
    if (level < _Popon._POPONOFFER_LEVEL_UNLOCK_WALLS)
        std::erase(codes, PopOnOfferCode::AfterCascadeWalls);
    if (level < _Popon._POPONOFFER_LEVEL_UNLOCK_BOUNCER)
        std::erase(codes, PopOnOfferCode::AfterCascadeBouncer);
    return codes;
}

} // namespace

AdScript& adPolicy() {
    return *Estatica._adScript;
}

AdScript::AdScript() {
    machine().adSystem = Estatica._adScript = this;
    stage().eachFrame([this](float) { watchTouches(); });
}

// With `skipAds` or `b_desactivarADS` no video is needed, because `MuestraVideoReward` then grants
// the reward at once. The second of these still needs `b_ads_enabled`.
bool AdScript::EstaListoVideoReward() const {
    if (platform().settings.skipAds)
        return true;
    return Estatica.b_ads_enabled && (Estatica.b_desactivarADS || _hyperBidManager.estaVideoRewardListo());
}

void AdScript::MuestraVideoReward(AdCallback answer) {
    if (platform().settings.skipAds || Estatica.b_desactivarADS)
        return answer(true);
    // Both counts rise when the video is asked for, before its outcome is known, so a video closed
    // early counts too.
    Estatica.rewarded_video_perDay_cont = countOneMore(videosEverKey);
    countOneMore(keys::videosThisSession);
    _hyperBidManager.mostrarVideoReward(std::move(answer));
}

void AdScript::holdGameForAd() {
    machine().PauseGame();
    MuteaMusic(true);
    Estatica.b_EstaViendoAds = true;
}

void AdScript::returnFromAd() {
    MuteaMusic(false);
    Estatica.b_EstaViendoAds = false;
}

// The machine's setters take "on" where this takes "mute", hence the negation.
void AdScript::MuteaMusic(bool mute) {
    machine().SetMusicFromAds(!mute);
    machine().SetSonidoFromAds(!mute);
}

// `skipAds` gives false here but true for rewarded videos: an interstitial has no reward to grant,
// so it is simply left out. Owning no-ads stops interstitials, not rewarded videos.
bool AdScript::EstaListoInterestitial() const {
    return !platform().settings.skipAds && Estatica.b_ads_enabled && !Estatica.removeADS &&
           _hyperBidManager.estaInterestitialListo();
}

bool AdScript::elJuegoEstaLiberadoParaUnAdd() const {
    // The whole table is filled before the loop starts, so every panel named here must exist even
    // when an earlier flag already decides. Just the first obstacle found is logged.
    const std::pair<bool, std::string_view> obstacles[] = {
        {Estatica.b_pauseGamePorPachinko, "esta abierto pachinko"},
        {Estatica.b_pauseGamePorSpinner, "esta abierto spinner"},
        {Estatica.b_pauseGamePorDailySpinner, "esta abierto daily spinner"},
        {Estatica.b_pauseGamePorGarraGame, "esta abierto garra game"},
        {Estatica.b_pauseGamePorChallenge, "esta abierto challenger premio"},
        {Estatica.b_pauseDeLevelUp, "esta abierto el level up"},
        {canvas().boostStore->active, "esta abierto boosters"},
        {canvas().charmStore->active, "esta abierto charms"},
        {canvas().challengePanel->active, "esta abierto challenger"},
        {canvas().currencyStore->active, "esta abierto shop"},
        {canvas().settingsPanel->active, "esta abierto settings"},
        {Estatica.b_EstaViendoAds, "esta abierto un add"},
        {Estatica.pause_physics, "el juego esta en pausa"},
    };
    for (const auto& [holds, reason] : obstacles) {
        if (holds) {
            logDebug("Sorry pero {}, no se podra ver el interestitial add", reason);
            return false;
        }
    }
    if (_CanvasCards.csc->cardsPanel->active) {
        logDebug("Sorry pero esta abierto las cartas, no se podra ver el interetitial add");
        return false;
    }
    return true;
}

void AdScript::ShowAd() {
    if (!elJuegoEstaLiberadoParaUnAdd())
        return;
    // A sale also takes the ad's place when ads are switched off or no-ads is owned, since the
    // readiness test covers those cases as well.
    if (!EstaListoInterestitial()) {
        openRandomSale();
        return _hyperBidManager.retryInterstitialNow();
    }
    _hyperBidManager.mostrarInterestitial([this](bool closedNormally) {
        // The machine runs again, the sound is back and the ad flag is cleared before a sale may
        // open.
        machine().ResumeGame();
        returnFromAd();
        if (!closedNormally)
            openRandomSale();
    });
}

// `b_notTouchAdRun` lets the timer start once per stretch; without it each frame would restart the
// timer and it would never run out. It stays set after the timer fires, so the next idle turn
// needs a touch first.
void AdScript::watchTouches() {
    if (stage().pointer.held) {
        jobs().kill(idleTag);
        b_notTouchAdRun = false;
    } else if (!b_notTouchAdRun && Estatica.juegoEmpezado && !Estatica.b_EstaViendoAds) {
        b_notTouchAdRun = true;
        NoTouchScreenInterstitialAdSystem();
    }
}

void AdScript::NoTouchScreenInterstitialAdSystem() {
    jobs().restart(idleTag, _Interestialoffer._INTERSTITIAL_ADS_DELAY_NOT_TOUCHED_SCREEN, [this] { playerIsIdle(); });
}

void AdScript::playerIsIdle() {
    // Counting from 0, two idle turns go to ads (0 to 1, 1 to 2) and the third finds 2 and tries a
    // sale. The count rises even if `ShowAd` found the screen busy.
    if (Estatica.adInteresShowTimes != adsBetweenSales) {
        ShowAd();
        ++Estatica.adInteresShowTimes;
        return;
    }
    // With 5 Counters the first sale opens; with 6 and a charm just won, the second. With 6 and no
    // such charm an ad is shown and the count stays at 2, so the next idle turn tries for a sale
    // again. A busy screen keeps it at 2 as well.
    const bool shortOfCounters = _Bank.counterBank <= fewCounters;
    if (!shortOfCounters && !Estatica.b_CharmGotInLast10Seconds)
        return ShowAd();
    if (!elJuegoEstaLiberadoParaUnAdd())
        return;
    shortOfCounters ? canvas().OpenInterstitalSales1() : canvas().OpenInterstitalSales2();
    Estatica.adInteresShowTimes = 0;
}

void AdScript::PopOnOfferSystem120Seconds() {
    // This must come first, because the next line reads the delay it works out.
    _Popon.recomputeDelays();
    jobs().restart(popOnTag, _Popon._POP_ON_REAL_DELAY, [this] { ShowRandomPopOnOffer(); });
}

void AdScript::ShowRandomPopOnOffer() {
    const std::vector<PopOnOfferCode> codes = offersAtLevel(levelIndex());
    _CanvasPopon.PopOnOfferPool(rng().pick(codes), true);
}

void AdScript::crearBanner() {
    if (Estatica.bannerEnabled)
        _hyperBidManager.cargaBanner();
}

void AdScript::mostrarBanner(BannerBehaviourManager& element) {
    _hyperBidManager.muestraBanner(element);
}

} // namespace brinkfall
