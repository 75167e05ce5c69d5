/*
 * Takes the game from the loading screen to play. Once `porcentaje` is 100, `verificarFin` ends
 * the load and `preInicioGame` restores the day's state, then schedules the consent questions.
 * Their last callback enters the session flow, which ends in `click_startGame`. From there a
 * timeline raises the marquee, lets `InitGame` run once and pays what was held back. The steps
 * call each other through `machine()` and share their progress through flags in `Estatica`.
 */
#include "game/startup/startup_chain.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/ads/ad_policy.h"
#include "game/ads/consent.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/challenge/challenge.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/cabinet_body.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/menus/main_menu.h"
#include "game/piggy_banks/hammers.h"
#include "game/question/textos.h"
#include "game/state/calendar.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "game/tutorial/tutorial.h"
#include "game/wheels/wheel_prizes.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr std::string_view spinnerVideosDayKey = "SpinnerVideosDay";

// A level index counted from 0, like the one it is compared with.
constexpr int pinsUnlockLevel = 2;

constexpr float consentDelay = 0.03f;
constexpr float loaderLinger = 0.2f;
constexpr float adsStartDelay = 1;
constexpr float powerOnDelay = 0.35f;
constexpr float marqueeRiseTime = 2;
constexpr float heldPrizesDelay = 0.2f;
// Counted from `InitGame`, which runs 2 s after the start click, so the music comes in at about
// 4.67 s.
constexpr float musicDelay = 2.665f;

void loadQuestionBank() {
    // `init` has to come first, and `front` needs at least one text to be there.
    Textos.init();
    Estatica.questions = JsonHelper.FromJson<Question>(JsonHelper.fixJson(Textos.textos.front())).value();
    logDebug("-APP- Total preloaded questions :{}", Estatica.questions.size());
}

void restoreSpinnerVideos() {
    const int today = platform().clock.localTime().day;
    // Read on any day, so that a spoilt count is reported when it is loaded.
    const int videos = storedCount(keys::spinnerVideos);
    // With 2 videos stored under day 14, a start on day 14 restores 2. On day 15 the count in
    // memory and the stored one both become 0, and 15 is stored. `VideoOffer::isDue` tests this
    // count against the shared limit.
    if (prefs().getInt(spinnerVideosDayKey) == today) {
        Estatica.videosVistosSpinnerHoy = videos;
        return;
    }
    Estatica.videosVistosSpinnerHoy = 0;
    prefs().setInt(keys::spinnerVideos, 0);
    prefs().setInt(spinnerVideosDayKey, today);
}

bool questionCounterIsInPlay() {
    return std::ranges::any_of(_Pool.ingameCoins, [](const CoinScript* piece) {
        return piece->specialCounter() && piece->specialCounterActivado == SpecialCounterKind::Question;
    });
}

// The answer is ignored: the session flow starts either way. It does not wait for the ads, which
// are set up a second later.
void afterTracking(bool /*allowed*/) {
    logDebug("-APP GDPR NEW ADMOB  CONSENT REQUESTE EL VALOR FINAL DEL REQUEST {}",
             prefs().getInt(keys::personalizedAds));
    _Firebaseevento.Evento(events::adsDelayStart);
    jobs().after(adsStartDelay, [] {
        _Firebaseevento.Evento(events::adsDelayEnd);
        machine()._IDFA->_hyperBidManager.init();
    });
    machine().FlujoInicioJuego();
}

void askForConsent() {
    // The tracking question waits for the consent step to call back, so the two are not asked
    // together.
    machine()._GDPR->iniciar([] { machine()._IDFA->Iniciar(afterTracking); });
}

void hideLoader() {
    _Firebaseevento.Evento("FLOW_HideCanvas");
    canvas().loader.root->active = false;
}

void powerOn() {
    _Firebaseevento.Evento("Flow_33_ext1");
    _Sound.PlayOneShot(Sound::PowerOn);
    _Firebaseevento.Evento("Flow_33_ext2");
    Estatica.noSonarClick = false;
    _Firebaseevento.Evento("Flow_33_ext3");
}

void beginPlay() {
    _Firebaseevento.Evento("Flow_34");
    _CanvasMainmenu.ShowMainmenuAnimation();
    canvas().HabilitarPoolAnimation();
    _Firebaseevento.Evento("Flow_35");
    // `InitGame` comes before the pusher is released, so the machine is set up when it begins to
    // move.
    machine().InitGame();
    machine().pusher.paused = false;
}

void payHeldPrizes() {
    // This adds a delay of its own. Daily prizes are queued about 2.4 s after the start click (2 +
    // 0.2 + 0.2), and pro prizes alone after about 4.2 s.
    machine().PremiosSpinnerInicio();
    _Drop.payAtStart();
    machine().resumeClaw();
    machine().resumePlinko();
    machine().resumeDailySpin();
    machine().resumeSetShows();
    _Firebaseevento.Evento("Flow_36");
}

void startPinStrips() {
    // Written in both cases, so a start at a lower level also clears a flag left from before.
    // Index 1 gives false; index 2 turns the pins on and sets both strips.
    Estatica.b_FuncionaPines = levelIndex() >= pinsUnlockLevel;
    if (!Estatica.b_FuncionaPines)
        return;
    logDebug("Set franjas sobre nivel 2");
    machine().SetFranja(1, false);
    machine().SetFranja(2, false);
}

} // namespace

void MachineStartup::Start() {
    // The count belongs to one session, so each start drops it.
    prefs().remove(keys::videosThisSession);
    logDebug("-APP- se inicio machine script");
    Estatica.rng = Random(rng().next());
    Estatica.gameVersion = fmt::format("Version: c{}.2022", platform().appVersion);
    // `InitGame` returns at once while this is up, so it has to come down for each new start.
    Estatica.b_game_is_ready_and_loaded = false;

    canvas().loader.root->active = true;
    // After a reset there was no boot scene to choose one.
    canvas().loader.HINTTXT->text = Estatica.hintElegido.empty() ? Estatica.ElegirHintRandom() : Estatica.hintElegido;
    canvas().ganaCounter->animation.play();

    // Registered for every frame from here on, so the stats are also refreshed while the loader is
    // still showing.
    stage().eachFrame([](float) {
        canvas().UpdateStats();
        machine().readDebugKeys();
    });
}

void MachineStartup::LoadVariablesAsync() {
    logDebug("EL IDFA!!! {}", _._IDFA_panel_enabled);
    machine().applyPhysicsTunables();
    machine().shakeRadiusMin = Estatica._SHAKE_RADIUS_MIN;
    machine().shakeRadiusMax = Estatica._SHAKE_RADIUS_MAX;
    // The first row's experience is replaced by the tuned value, so a change in the table itself
    // has no effect there.
    _Spinner.spinnerCounterTable.front().experiencia = _Spinner._N_SILVERCOIN_SPINNER;
    loadQuestionBank();
    LoadPlayerPref();
}

void MachineStartup::LoadPlayerPref() {
    logDebug("-APP- SE EJECUTA EL LOADPLAYERPREF!!! {}", machine().playerPrefCargados ? "True" : "False");
    if (prefs().has(keys::noAds)) {
        const int owned = prefs().getInt(keys::noAds);
        logDebug("QUE VALOR TENGO EL REMOVE ADS {}", owned);
        // Can only turn the flag on: a stored 0 leaves a true value as it is.
        Estatica.removeADS |= owned == 1;
    }
    // Skipped once the preferences are loaded, so that a second call does not create the pieces
    // again.
    if (!machine().playerPrefCargados)
        _Pool.InstanceNewCoins();
}

void MachineStartup::verificarFin() {
    logDebug("-APP- el porcentaje {}", machine().porcentaje);
    // Only exactly 100 lets the start go on. With any other value the call has no effect beyond
    // the log.
    if (machine().porcentaje != 100)
        return;
    machine().EndLoadPlayerPref();
    preInicioGame();
    machine().startStrayCheck();
}

void MachineStartup::preInicioGame() {
    // Both marks are read before the consent job is scheduled, because the session flow behind it
    // decides by them which stages open.
    Estatica.yaSalioWelcomeOfferHoy = isMarkedToday(keys::welcomeOfferDay);
    Estatica.yaSalioDailySpinnerHoy = isMarkedToday(keys::dailySpinnerDay);
    machine().OnlineRegenerationCounter();
    machine().SetCronometroGarra(false);
    _Firebaseevento.Evento(events::gameLoaded);
    _.martillos->IniciarMartillosController();
    restoreSpinnerVideos();

    if (isMarkedToday(keys::questionDay))
        b_OpenQuestion = false;
    // Without a snapshot there is no table to restore, so a fresh one is laid. The day is marked
    // with it.
    if (!prefs().has(keys::tableSnapshot)) {
        machine().BunchCoins();
        markToday(keys::questionDay);
    }
    // Asked after `BunchCoins`, so that pieces laid there can count. The session flow drops a
    // question counter only if this is false.
    Estatica.b_existeMonedaDePregunta = questionCounterIsInPlay();

    canvas().loader.showProgress(100);
    machine()._GDPR->iniSettings();
    // Consent is asked for at 0.03 s and the loader goes at 0.23 s. The second step is timed and
    // does not wait for an answer.
    jobs().timeline({{consentDelay, askForConsent}, {consentDelay + loaderLinger, hideLoader}});
    machine().startTableJob();
}

void MachineStartup::click_startGame() {
    // The permission is used up by the first call, so a second click can't run the sequence twice.
    if (!std::exchange(Estatica.puedeEmpezar, false))
        return;
    _Firebaseevento.Evento("Flow_33");
    machine().musicSystem.stop();
    tweens().to(machine().cabinet->marquee.position.y, marqueePlayY, marqueeRiseTime);
    _Sound.PlayOneShot(Sound::Swoosh);
    // All times count from the click: power at 0.35 s, play at 2 s, just as the marquee arrives,
    // and the held prizes at 2.2 s.
    jobs().timeline({
        {powerOnDelay, powerOn},
        {marqueeRiseTime, beginPlay},
        {marqueeRiseTime + heldPrizesDelay, payHeldPrizes},
    });
}

void MachineStartup::InitGame() {
    // Guards against a second run, which would schedule the music and start the ad systems again.
    if (Estatica.b_game_is_ready_and_loaded)
        return;
    _Firebaseevento.Evento("Flow_37");
    jobs().after(musicDelay, [] { _Sound.PlayMusic(Music::Machine); });
    machine().adSystem->NoTouchScreenInterstitialAdSystem();
    machine().adSystem->PopOnOfferSystem120Seconds();
    machine().PrepareShakeBar();
    _Firebaseevento.Evento("Flow_38");

    startPinStrips();
    logDebug("Set Charm panel ready");
    canvas().PaintCharmPanel();
    if (challengeIsUnlocked())
        machine().StartChallengeTimer(false);

    logDebug("GAME READY TO START, SET TUTORIAL IF NEED");
    // Both flags go up before the tutorial starts, so it finds the game already marked as ready
    // and begun.
    Estatica.b_game_is_ready_and_loaded = true;
    Estatica.juegoEmpezado = true;
    Estatica._tutorial->iniciarTutorial();
    _Firebaseevento.Evento("Flow_39");
}

} // namespace brinkfall
