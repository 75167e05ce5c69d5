#pragma once

#include "game/state/kinds.h"

#include <string>

namespace brinkfall {

// The numbers that remote configuration may change. Nothing here is saved. Times are in seconds unless a name says
// otherwise; "unused" marks a value that can be set but that nothing reads.

class FirebaseController;
class MartillosController;

struct GeneralSettings {
    FirebaseController* firebase = nullptr;   ///< The registry of remote keys.
    MartillosController* martillos = nullptr; ///< Counts taps toward the next hammer.
    std::string firebaseVersion = "493L";     ///< Labels the remote configuration on the version line.
    int _IDFA_panel_enabled = 0;              ///< Only logged.
    // Unused.
    int _GDPR = 2;
    float _RARE_WEIGHT = 10;
    std::string _GDPR_SESSIONS_SHOW = "1-5-10-20";
    std::string _IDFA_SESSIONS_SHOW = "1-5-10-20";
};
inline GeneralSettings _;

struct GameplayTuning {
    int cantidadWelcomeBack = 5;                ///< The least gain while away that opens the welcome-back panel.
    float _TIME_COOLDOWN_DROP_IN_SECONDS = 0.5; ///< The drop budget regains one drop in this time.
    int _TOTAL_LIMIT_DROP = 6;                  ///< Drops in one burst.
    float _COIN_SCALE = 1;
    float _COIN_MASS = 2;
    float _COUNTER_DROP_STR = 0.2f;          ///< The downward push on a dropped special counter.
    int _POPUP_NOMORECOINS_LEVEL_UNLOCK = 2; ///< The least shown level for the out-of-Counters panels.
    // Unused: regeneration follows the charm ranks.
    float SIMULATION_COUNTER_REGENERATE_ONLINE_TIME = 30;
    float SIMULATION_COUNTER_REGENERATE_OFFLINE_TIME = 8;
    float SIMULATION_ACTUAL_REGENERATION_LIMIT = 40;
};
inline GameplayTuning _Gameplay;

struct PhysicsTuning {
    float _GRAVITY_CONST = -9.81f;
    float _BASE_STATIC_FRICTION = 1.25;
    float _UNDERBOX_POSITION = 2.67f; ///< The z of the box under the table.
    int _NOTCH_ACTIVATE = 0;          ///< 1 shows the notch decorations.
};
inline PhysicsTuning _Fisicas;

struct PusherTuning {
    int _PUSHER_DOZER_MAX_TIMES = 3; ///< Strokes of one bulldozer.
    float _PUSHER_MASS = 500;
    float _PUSHER_VELOCITY = 2.5; ///< Also moves the walls and the bouncer posts.
    float _PUSHER_STATIC_FRICTION = 0.55f;
    float _PUSHER_START_POSITION = -5.18f; ///< The plate's local z.
    float _PUSHER_LIMIT_POSITION = -1.06f; ///< The world z of the far end of its stroke.
    float _PUSHER_DOZER_ADD = 1;           ///< How much further a bulldozer goes.
};
inline PusherTuning _Dozer;

struct WallTuning {
    float _WALL_BOOST_TIME = 15;
    float _RAMP_STR = 1.5; ///< The push of the side ramps.
};
inline WallTuning _Wall;

struct BouncerTuning {
    float _BOUNCER_BOOST_TIME = 15;
    float _BOUNCER_STR = 2.8f;
};
inline BouncerTuning _Bouncer;

struct CascadeTuning {
    int _WATERFALL_MIN_RANDOM = 6; ///< Counters in one cascade, before the charm bonus.
};
inline CascadeTuning _Cascada;

struct GiantCounterTuning {
    float fuerzaTipeoBigCoin = 0.2f; ///< The downward push on a dropped giant counter or charm.
    float _BIG_COUNTER_MASS = 2;
    int _BIG_COUNTER_COUNTER_ADD = 1;
    int _BIG_COUNTER_EXP_ADD = 0;
};
inline GiantCounterTuning _Bigcounter;

struct MysteryBoxTuning {
    int randomCharmsMysteryBox = 1; ///< Charms in one box.
};
inline MysteryBoxTuning _Mysterybox;

struct PinTuning {
    int _PIN_LIGHTS_GO_OUT_AFTER = 30;
    float _PIN_LIGHT_TIME = 30; ///< Unused.
    float _PIN_SCALE = 1.2f;
};
inline PinTuning _Pinlighter;

struct ShakeBarTuning {
    int _TOTAL_SHAKE_BAR = 30; ///< The charge of a full bar.
    int _START_SHAKE_PERCENT = 50;
    float _SHAKE_FORCE_MIN = 110;
    float _SHAKE_FORCE_MAX = 110;
    float _SHAKE_ADD_PER_COUNTER = 0.04f; ///< As a share of the full bar.
};
inline ShakeBarTuning _Shakebar;

struct ShareTuning {
    std::string _SHARE_POPUP_REACHEDLEVEL = "4-8-12-18-24-30"; ///< The shown levels that bring the share prompt.
};
inline ShareTuning _Share;

struct ClawTuning {
    /// Tries in one game. The claw's coins, like its `fichas`, are tokens that each pay for a try; the remote key keeps
    /// the name.
    int _COINS_CLAW_GAME = 3;
    int _BUTTON_LOCK_CLAWGAME_TIME_MINUTES = 30;
    int _CLAW_SCORE_OFF_COUNTERS = 2;  ///< Counters for a charm that is not lit.
    int _CLAW_SCORE_ON_COUNTERS = 3;   ///< Unused.
    int _CLAW_PAY_TO_PLAY = 5;         ///< Tips to play on.
    int _CLAW_PAY_TO_UNLOCK_TIME = 30; ///< Tips to get in while the claw is locked.
    float _CLAW_GRAB_TOLERANCE = 0.41f;
};
inline ClawTuning _Garra;

struct PlinkoTuning {
    int _TOTAL_PACHINKO_TOKENS_DROP = 3;
    int _BUCKET_0_VALUE = 4;                 ///< Counters.
    int _BUCKET_1_VALUE = 2;                 ///< Tips.
    int _BUCKET_2_VALUE = 1;                 ///< Tips.
    int _BUCKET_3_VALUE = 2;                 ///< Counters.
    int _BUCKET_4_VALUE = 4;                 ///< Unused.
    int precioTipsComprarFichasPlinko = 2;   ///< Tips for one more token.
    int cantidadTipsComprarFichasPlinko = 3; ///< Tokens for one rewarded video.
    int cantidadAdsPorVerPlinko = 2;         ///< Rewarded videos in one game.
};
inline PlinkoTuning _Pachinko;

/// Tips for the question of the day.
struct QuestionTuning {
    int _QUESTION_PRIZE_DEF_1 = 2; ///< Right at the first try.
    int _QUESTION_PRIZE_DEF_2 = 1; ///< Right at the second.
    int _QUESTION_PRIZE_DEF_3 = 0; ///< Wrong.
};
inline QuestionTuning _Question;

struct CurrencyStoreTuning {
    // Shown while the store has no price.
    float _SET_1_COUNTERS_PRICE = 1.99f;
    float _SET_2_COUNTERS_PRICE = 5.99f;
    float _SET_3_COUNTERS_PRICE = 8.99f;
    // Counters.
    int currencyItem1 = 100;
    int currencyItem2 = 500;
    int currencyItem3 = 2000;
    // Tips.
    int currencyItem4 = 20;
    int currencyItem5 = 80;
    int currencyItem6 = 250;
    int currencyItem7a = 250; ///< The package's Tips...
    int currencyItem7b = 50;  ///< ...and its Counters.
};
inline CurrencyStoreTuning _Currencystore;

struct WelcomeOfferTuning {
    int welcomeOffer1a = 500;        ///< Counters.
    int welcomeOffer2a = 1200;       ///< Counters.
    int limitLevelWelcomeOffer = 20; ///< Offer 1 is for shown levels above this.
    int spenderTotal = 1;            ///< Offer 2 is for players with this many purchases.
};
inline WelcomeOfferTuning _Welcomeoffer;

struct InterstitialTuning {
    float _INTERSTITIAL_ADS_DELAY_NOT_TOUCHED_SCREEN = 60;
    int interestialOffer1a = 50; ///< The Counters of sale 1...
    int interestialOffer1b = 10; ///< ...and its Tips.
    int interestialOffer2a = 20; ///< The Tips of sale 2.
};
inline InterstitialTuning _Interestialoffer;

struct PopOnTuning {
    /// Derives the two REAL values: players who buy, or who watch many videos, get their offers further apart.
    void recomputeDelays();

    float _POP_ON_DELAY = 60; ///< Between two timed offers.
    float _POP_ON_REAL_DELAY = 60;
    int _POP_ON_SHOW_TOLERANCE = 11; ///< Between two queued offers.
    int _POP_ON_SHOW_REAL_TOLERANCE = 11;
    int _POP_ON_SPENDER_PLAYERS_TIME = 10;
    int _POP_ON_RV_VIEWED_PLAYERS_TIME = 10;
    int _POP_ON_RV_NUMBER_VIEW = 5; ///< More videos than this earn that extra time.
    int _CLOSE_POPON_OFFER_TIME_SECONDS = 10;
    int _POPONOFFER_LEVEL_UNLOCK_WALLS = 3;   ///< A level index.
    int _POPONOFFER_LEVEL_UNLOCK_BOUNCER = 3; ///< A level index.
    int _POPONOFFER_COUNTERS_ADD = 2;
    int _POP_ON_CANCEL_WALL_BOUNCER_COUNTERS = 10; ///< The least Counters for an offer after a cascade counter.
    bool b_OfertaMartillosActivada = false;        ///< The timer may offer a hammer.
};
inline PopOnTuning _Popon;

/// A row of the booster store's price list.
struct BoostStore {
    BoosterKind index{};
    std::string_view nombre; ///< Name.
    int cost = 0;            ///< In Tips.
    int desbloqueo = 0;      ///< The shown level that unlocks it.
};

struct BoosterStoreTuning {
    std::array<BoostStore, boosterKindCount + 1> boostStoreList{{
        {BoosterKind::SurgeCounter, "Surge Counter", 1, 2},
        {BoosterKind::Walls, "Wall", 2, 4},
        {BoosterKind::Cascade, "Cascade", 1, 8},
        {BoosterKind::RareCharm, "Rare Charm", 3, 11},
        {BoosterKind::Bouncer, "Bouncer", 1, 16},
        {BoosterKind::Bulldozer, "Bulldozer", 2, 22},
        {BoosterKind::BulldozerWalls, "Bulldozer + Wall", 3, 28},
        {BoosterKind::UnlockAll, "Desbloqueador", 3, 0},
    }};
};
inline BoosterStoreTuning _Boosterstore;

} // namespace brinkfall
