#pragma once

#include "engine/core/action.h"
#include "engine/core/random.h"
#include "game/state/gates.h"
#include "game/state/progress.h"
#include "game/state/sink.h"
#include "game/state/texts.h"

#include <cstdint>
#include <span>

namespace brinkfall {

class AdScript;
class HyperBidEvents;
class LessonCues;
class PlayControl;
class MyIAPManager;
class NotificationSystem;
class RemoteConfig;
class Tutorial_Manager;
struct CanvasController;
struct LevelUpTable;
struct MachineAudio;
struct LocalTime;
struct MachineScript;
struct Product;

/// The scene's components, each of which fills its slot when it is built.
struct SceneSlots {
    MachineScript* _machine = nullptr;
    PlayControl* _play = nullptr; ///< The same, as the features see it.
    Tutorial_Manager* _tutorial = nullptr;
    LessonCues* _lessons = nullptr; ///< The same, as the rest of play sees it.
    MachineAudio* _audio = nullptr; ///< The machine's share of the sound.
    NotificationSystem* _notifications = nullptr;
    MyIAPManager* _purchases = nullptr;
    AdScript* _adScript = nullptr;
    HyperBidEvents* _hyperBidEvents = nullptr;
};

struct AdState {
    /// Whether the banner may show: play has started and nothing covers the machine.
    bool condicionDeMostrarBanner() const;

    bool removeADS = false;                  ///< The no-ads item is owned.
    bool bannerEnabled = true;               ///< Cleared by buying that item.
    bool bannerActivateFromFirebase = false; ///< The remote switch.
    bool bannerCargado = false;              ///< A banner is loaded.
    bool b_desactivarADS = false;            ///< For testing: rewards come without a video.
    bool b_ads_enabled = true;
    bool b_CharmGotInLast10Seconds = false;
    int adInteresShowTimes = 2; ///< Alternates the idle interstitials with the sales.
    std::string locationAD;     ///< Where the current rewarded video was asked for.
    int rewarded_video_perDay_cont = 0;
    int videosVistosSpinnerHoy = 0;   ///< Videos watched today for the spinner and plinko...
    int videoVistoSpinnerLimite = 99; ///< ...and how many they may be.

    bool GDPR_USE = false; ///< Consent is required here.
    bool personalizedAds = true;
    std::string paisUser; ///< The player's country code, when known.
};

struct PurchaseState {
    /// By its id or by the store's own; none while the catalogue has not arrived.
    const Product* GetProductByID(std::string_view id) const;

    /// The store's catalogue, once it has arrived.
    const std::vector<Product>* IAP_Productos = nullptr;
    /// Runs once the pending purchase or top-up is complete.
    Action actualPostCallbackSales;
    /// The booster whose purchase waits for a top-up.
    std::optional<BoosterKind> actualBoostIdForBuyCallbackSales;
    bool b_EsCompraChallengeStore = false; ///< The store was opened to pay for a step of the daily challenge.
    bool b_sinResumeGame = false;
    int ofertasCompradasTotal = 0; ///< Offers bought so far.

    int timeOutPricesWelcomeOffer = 5;         ///< Seconds that a welcome offer waits for its price...
    float timeOutPricesWelcomeOffer_timer = 0; ///< ...and has waited.

    // Shown by the currency store while the store has no prices.
    static constexpr float _SET_1_TIPS_PRICE = 2.99f;
    static constexpr float _SET_2_TIPS_PRICE = 6.99f;
    static constexpr float _SET_3_TIPS_PRICE = 9.99f;
    static constexpr float _SET_PACKAGE_PRICE = 3.99f;
    static constexpr float _SET_REMOVEADS_PRICE = 2.99f;
};

struct InstallationState {
    bool b_NoUserFirebase = false;     ///< Configuration comes from a JSON file, and no analytics are sent.
    std::string amazonJSONurl;         ///< That file's address.
    RemoteConfig* fireTarvo = nullptr; ///< The remote service, once it is known to be available.
    int firebaseSetVars = 1;
    std::string firebaseID;
    std::string firebaseTOKEN;
    int session_counter = 0;
    std::string gameVersion;
    bool conNotch = false; ///< The screen has a notch.
};

/// Numbers that no remote key reaches, even where one has the same name.
struct FixedTuning {
    float timeDelayRatePopUp = 15;
    float timeDelaySharePopUp = 25;
    int _NOTIFICATION_OFFDAYS = 3; ///< Days until the last reminder.

    int _LIMIT_SHUFLE_CLAWGAME = 3;
    bool _LAST_3_GARRA_TUTORIAL_ENABLED = false; ///< The claw tutorial's last three steps.

    float _SHAKE_RADIUS_MIN = 51;
    float _SHAKE_RADIUS_MAX = 51;
    int _CHARM_SHAKE_LEVEL = 1; ///< How hard a landing charm shakes the table.
    // The weights of the charm colours on the two pin strips.
    std::array<float, charmColorCount> _PROB_COLORS_FRANJA1{31, 31, 7, 31};
    std::array<float, charmColorCount> _PROB_COLORS_FRANJA2{31, 7, 31, 31};
    float _RTP = 58;
};

/// What every feature shares. Each base is one subject; an operation that belongs to a feature is defined there.
struct GlobalState : SceneSlots,
                     StartupGates,
                     PlayGates,
                     DevelopmentSwitches,
                     LifetimeTotals,
                     LevelProgress,
                     TrophyProgress,
                     CharmProgress,
                     BoosterUnlocks,
                     QuestionState,
                     AdState,
                     PurchaseState,
                     InstallationState,
                     AnalyticsSink,
                     FixedTuning,
                     FixedTexts,
                     LoadingHints {
    /// Milliseconds since 1970 UTC of a moment on a clock `utcOffsetSeconds` ahead of UTC, so that one moment gives one
    /// number in every time zone.
    static std::int64_t GetJavascriptTimeStamp(const LocalTime& local, int utcOffsetSeconds);
    /// The multiple of `step` nearest to a positive value. Throws unless the step is a positive multiple of 5.
    static int Round(int value, int step);
    /// The running weight up to and including `index`.
    static float GetSumArray(std::span<const float> weights, int index);
    static int SumPosibility(int index, std::span<const LevelUpTable> rows);

    template <class List>
    void Shuffle(List& list) {
        for (int left = int(std::size(list)); left > 1; --left)
            std::swap(list[rng.range(0, left)], list[left - 1]);
    }

    Random rng;                              ///< For Shuffle alone.
    int timesNoMoreCoins = 0;                ///< How often the player has run out of Counters.
    float _TIEMPO_QUE_QUEDA_TIMER_GARRA = 0; ///< Seconds left on the claw's lock.
};
inline GlobalState Estatica;

// These need a game scene.
inline MachineScript& machine() {
    return *Estatica._machine;
}
inline PlayControl& play() {
    return *Estatica._play;
}
inline MyIAPManager& purchases() {
    return *Estatica._purchases;
}
CanvasController& canvas();
/// The player's level, counted from 0.
int levelIndex();
/// The experience of the player's row in the level table.
int levelExperience();

} // namespace brinkfall
