/*
 * Holds the table of settings that a remote configuration may change. A row ties a key's name to
 * the variable it writes, to the limits it is kept within and, in two cases, to a second variable
 * that receives the same value. FirebaseController takes the table when it is built and reads the
 * defaults through its pointers, so the variables must already hold their built-in values and must
 * not move afterwards. The order of the rows matters: a lower end is compared with the row right
 * after it, and the service's values are applied from top to bottom.
 */
#include "game/config/remote_keys.h"

#include "game/cards/cards.h"
#include "game/charms/charms.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_rewards.h"
#include "game/machine/piece_pool.h"
#include "game/piggy_banks/hammers.h"
#include "game/prompts/level_prompts.h"
#include "game/shop/store_tables.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/tuning.h"
#include "game/trophies/achievements.h"
#include "game/wheels/wheel_prizes.h"

namespace brinkfall {
namespace {

// Wide on purpose: these keep out what would crash, hang, overflow or exhaust memory, not what plays badly. A key
// without limits is only compared, or not read at all.
constexpr Limits amount{0, 100'000'000};
// Zero is allowed and makes a thing free. A negative price, which would add to a purse when
// subtracted from it, becomes 0. The top also suits the prices that are stored as floats: a float
// holds every whole number up to 16,777,216 exactly.
constexpr Limits price{0, 1'000'000};
// Zero is allowed, for an outcome that should have no share in a draw. The top keeps sums small:
// the sixteen level-up weights at 1,000,000 each add up to 16,000,000, far below the 2,147,483,647
// that an int can hold.
constexpr Limits weight{0, 1'000'000};
// For the keys that hold a player's level, such as `_LEVEL_WELCOME_RULE`. A value of -3 becomes 0,
// and a very high level is let through as it stands.
constexpr Limits level{0, 1'000'000};
// Starts at 1, unlike the amounts, because it serves totals such as the length of the shake bar,
// where working out a share of 0 would divide by zero. roundedTo borrows the upper end, so a
// change to it also moves the highest target of the trophies.
constexpr Limits size{1, 1'000'000};
// Far lower than `amount` for that reason. Multiplied by a level, 10,000 stays within an int up to
// level 214,748.
constexpr Limits prize{0, 10'000}; ///< May be paid a coin at a time, or multiplied by a level.
// Used by `_PRELOAD_COINS` alone. Every piece made in advance costs memory, so the top is much
// lower than for a number that is only counted: 20,000 is cut to 5,000. Zero is accepted.
constexpr Limits poolSize{0, 5'000};
// Long showers hold the game up and crowd the table, so 2,000 becomes 500 here, though `prize`
// would let it pass. Zero is accepted and asks for no pieces.
constexpr Limits shower{0, 500}; ///< Pieces that fall one after another.
// Zero is allowed, so a reward can be switched off, as with the cards for a level-up. Two ranges,
// for level-ups and for big tips, use these limits for both of their ends, with the lower one
// wrapped in lowEnd.
constexpr Limits draws{0, 100};  ///< Each may drop pieces or open a card.
// For counts that must leave at least one go, such as the claw's coins or the tokens of a side
// game. A value of 0 becomes 1, so a game that has been opened can be played.
constexpr Limits tries{1, 1'000};
// The value is written in hundredths: a quarter is 25, not 0.25. Since 0.25 lies within the limits
// too, a value in the wrong unit passes without a warning.
constexpr Limits percent{0, 100};
// The value is written as a share of one: a quarter is 0.25. A percentage put here by mistake,
// such as 25, is cut to 1 with a warning.
constexpr Limits fraction{0, 1};
// Powers grow fast, so the top is low. Ten to the power of 5 is 100,000, but to the power of 10 it
// is 10,000,000,000, more than an int can hold. An exponent of 0 turns any positive base into 1.
constexpr Limits exponent{0, 5};
// For a text only the upper end is looked at, and it is compared with the length. A text of 501
// bytes is not cut to 500 but skipped as a whole, because a cut could fall in the middle of an
// entry; the key keeps the value it had.
constexpr Limits text{0, 500};

// Never 0, so there is always some wait between two drops; at 0.01 seconds there can be about a
// hundred in a second. The float nearest to 0.01 lies slightly below it, but it is clamped as a
// double and turned back into the same float, so writing exactly 0.01 gives no warning.
constexpr Limits interval{0.01, 1'000'000};
// At least one whole second, for boosts and timers that would otherwise end, or come round again,
// at once. The top is about eleven and a half days, and even in milliseconds it is 1,000,000,000,
// which still fits an int.
constexpr Limits seconds{1, 1'000'000};
// Differs from `seconds` only in its lower end: here 0 is a valid choice and means no wait. It
// spaces out the pop-on offers, where a rule without a delay does no harm.
constexpr Limits delay{0, 1'000'000};
// For the lock on the claw. Zero means no wait at all. The top is 60,000,000 when turned into
// seconds, which fits an int with plenty of room, and comes to nearly two years.
constexpr Limits minutes{0, 1'000'000};

// Must stay above 0, because a physics engine divides by the mass to turn a force into an
// acceleration. A mass of 0 is raised to 0.01, as is a negative one.
constexpr Limits mass{0.01, 100'000};
// A factor on a piece's size, where 1 leaves it unchanged. Zero would flatten the piece to nothing
// and a negative factor would mirror it, so both become 0.1. A factor of 5 is cut to 3, since
// pieces that are too large would overlap their neighbours.
constexpr Limits scale{0.1, 3};
// Zero lets pieces slide freely. A coefficient may well be greater than 1, so the top is 10. A
// negative one has no physical meaning, and becomes 0.
constexpr Limits friction{0, 10};
// The sign is part of the value: down is negative. Gravity given without its minus, such as 9.81,
// is not turned round but becomes 0, with a warning, and then nothing falls.
constexpr Limits gravity{-100, 0};
// The lower end keeps the pusher moving, and forward: both 0 and -5 become 0.1. The upper end
// matters because a body that goes too far in one step of the simulation can pass through a thin
// one without touching it.
constexpr Limits speed{0.1, 50};
// The strength of a single knock, for dropped counters, ramps and bouncers. Zero switches the
// effect off. A negative strength would throw the piece the opposite way, so it becomes 0.
constexpr Limits push{0, 100};
// Used for the two ends of the shake's strength, which form a range: the minimum also goes through
// lowEnd. The scale is its own, fifty times as long as that of `push`, so the two are not
// interchangeable.
constexpr Limits force{0, 5'000};
// A coordinate, so both signs are valid, unlike a distance. The pusher's start and its limit are
// each kept within these bounds by themselves; nothing here puts the two in order.
constexpr Limits position{-20, 20};
// A length, which cannot be negative. It covers the reach that is added to the pusher and the
// tolerance of the claw's grab; 0 adds no reach, or leaves no tolerance.
constexpr Limits distance{0, 10};

// Marks a key as the minimum of a range whose maximum is the very next row of the table. If a
// batch sets `_SHAKE_FORCE_MIN` to 900 and `_SHAKE_FORCE_MAX` to 400, orderRanges lowers the first
// to 400. A row put between the two would be taken for the maximum, so keep such pairs together.
constexpr Limits lowEnd(Limits limits) {
    return {limits.min, limits.max, true};
}

/// A trophy's target is rounded to a multiple of `step`, and must not become 0.
constexpr Limits roundedTo(int step) {
    // The smallest whole number that rounds to `step` and not to 0, when halves go up. For a step
    // of 5 it is (5 + 1) / 2 = 3, as 2 would round down to 0. Steps of 100, 10 and 1 give 50, 5
    // and 1.
    const int least = (step + 1) / 2;
    // The cast is required: inside braces the language does not allow an int that is not a
    // constant to become a double by itself.
    return {static_cast<double>(least), size.max};
}

// Boosters come in threes, for one, five and ten pieces, so a position is three times the kind
// plus the pack, both counted from 0. Five charms are kind 3, pack 1: 3 * 3 + 1 = 10. WholePrice
// tells the registry that the key is a whole number although the price is a float: it is read
// without its fraction, and written back as a float.
WholePrice boosterPrice(int position) {
    return {&_Store.boosters[position].precio};
}

} // namespace

// Builds a new table on each call, but its pointers lead to the same variables. The kind of
// pointer decides the type of the key, so changing a variable from int to float also changes which
// texts its key accepts. Several booster prices are listed under more than one name. If the
// service sends both `_SHOPBOOSTER_WALL5` and `_SHOPBOOSTER_WALL2`, the second stands, because its
// row comes later; in a file the order of the elements decides.
std::vector<RemoteKey> remoteKeys() {
    // Has to be a reference. A copy would be destroyed on return, and the trophies' rows would be
    // left pointing into it.
    auto& trophies = _Achievements._ACHIEVEMENT_DESCRIPTIONS;
    // Each row gives the name, the target, then the limits and the copy where there are any. A
    // `_POP_ON_DELAY` of 0, for example, is raised to 1 by `seconds`, and both `_POP_ON_DELAY` and
    // `_POP_ON_REAL_DELAY` receive that 1. A copy must take the same type as its target, since one
    // value is written to both. The names are matched letter by letter, capitals included, so
    // renaming one cuts it off from the configurations that use the old name.
    return {
        // The machine.
        {"_PRELOAD_COINS", &_Pool._PRELOAD_COINS, poolSize},
        {"_ACTUAL_REGENERATION_LIMIT", &_Gameplay.SIMULATION_ACTUAL_REGENERATION_LIMIT},
        {"_COUNTER_DROP_STR", &_Gameplay._COUNTER_DROP_STR, push},
        {"_COUNTER_REGENERATE_ONLINE_TIME", &_Gameplay.SIMULATION_COUNTER_REGENERATE_ONLINE_TIME},
        {"_COUNTER_REGENERATE_OFFLINE_TIME", &_Gameplay.SIMULATION_COUNTER_REGENERATE_OFFLINE_TIME},
        {"_TIME_COOLDOWN_DROP_IN_SECONDS", &_Gameplay._TIME_COOLDOWN_DROP_IN_SECONDS, interval},
        {"_TOTAL_LIMIT_DROP", &_Gameplay._TOTAL_LIMIT_DROP, tries},
        {"_COIN_MASS", &_Gameplay._COIN_MASS, mass},
        {"_COIN_SCALE", &_Gameplay._COIN_SCALE, scale},
        {"WELCOMEBACK_MINCOUNTERS", &_Gameplay.cantidadWelcomeBack, amount},
        {"_POPUP_NOMORECOINS_LEVEL_UNLOCK", &_Gameplay._POPUP_NOMORECOINS_LEVEL_UNLOCK, level},
        {"_WATERFALL_COUNT", &_Cascada._WATERFALL_MIN_RANDOM, shower},
        {"_PUSHER_DOZER_MAX_TIMES", &_Dozer._PUSHER_DOZER_MAX_TIMES, tries},
        {"_PUSHER_MASS", &_Dozer._PUSHER_MASS, mass},
        {"_PUSHER_VELOCITY", &_Dozer._PUSHER_VELOCITY, speed},
        {"_PUSHER_STATIC_FRICTION", &_Dozer._PUSHER_STATIC_FRICTION, friction},
        {"_PUSHER_START_POSITION", &_Dozer._PUSHER_START_POSITION, position},
        {"_PUSHER_LIMIT_POSITION", &_Dozer._PUSHER_LIMIT_POSITION, position},
        {"_PUSHER_DOZER_ADD", &_Dozer._PUSHER_DOZER_ADD, distance},

        // Level-up rewards.
        {"_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER", &_Levelup.SIMULATION_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER, lowEnd(draws)},
        {"_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER", &_Levelup.SIMULATION_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER, draws},
        {"_LEVEL_UP_0_WEIGHTING", &_Levelup.meta[0].peso, weight},
        {"_LEVEL_UP_1_WEIGHTING", &_Levelup.meta[1].peso, weight},
        {"_LEVEL_UP_2_WEIGHTING", &_Levelup.meta[2].peso, weight},
        {"_LEVEL_UP_3_WEIGHTING", &_Levelup.meta[3].peso, weight},
        {"_LEVEL_UP_4_WEIGHTING", &_Levelup.meta[4].peso, weight},
        {"_LEVEL_UP_5_WEIGHTING", &_Levelup.meta[5].peso, weight},
        {"_LEVEL_UP_6_WEIGHTING", &_Levelup.meta[6].peso, weight},
        {"_LEVEL_UP_7_WEIGHTING", &_Levelup.meta[7].peso, weight},
        {"_LEVEL_UP_8_WEIGHTING", &_Levelup.meta[8].peso, weight},
        {"_LEVEL_UP_9_WEIGHTING", &_Levelup.meta[9].peso, weight},
        {"_LEVEL_UP_10_WEIGHTING", &_Levelup.meta[10].peso, weight},
        {"_LEVEL_UP_11_WEIGHTING", &_Levelup.meta[11].peso, weight},
        {"_LEVEL_UP_12_WEIGHTING", &_Levelup.meta[12].peso, weight},
        {"_LEVEL_UP_13_WEIGHTING", &_Levelup.meta[13].peso, weight},
        {"_LEVEL_UP_14_WEIGHTING", &_Levelup.meta[14].peso, weight},
        {"_LEVEL_UP_15_WEIGHTING", &_Levelup.meta[15].peso, weight},

        // What happens on the table.
        {"_PIN_LIGHT_TIME", &_Pinlighter._PIN_LIGHT_TIME},
        {"_PIN_SCALE", &_Pinlighter._PIN_SCALE, scale},
        {"_PIN_LIGHTS_GO_OUT_AFTER", &_Pinlighter._PIN_LIGHTS_GO_OUT_AFTER, seconds},
        {"_WALL_BOOST_TIME", &_Wall._WALL_BOOST_TIME, seconds},
        {"_RAMP_STR", &_Wall._RAMP_STR, push},
        {"_BOUNCER_BOOST_TIME", &_Bouncer._BOUNCER_BOOST_TIME, seconds},
        {"_BOUNCER_STR", &_Bouncer._BOUNCER_STR, push},
        {"_TOTAL_SHAKE_BAR", &_Shakebar._TOTAL_SHAKE_BAR, size},
        {"_START_SHAKE_PERCENT", &_Shakebar._START_SHAKE_PERCENT, percent},
        {"_SHAKE_FORCE_MIN", &_Shakebar._SHAKE_FORCE_MIN, lowEnd(force)},
        {"_SHAKE_FORCE_MAX", &_Shakebar._SHAKE_FORCE_MAX, force},
        {"_SHAKE_ADD_PER_COUNTER", &_Shakebar._SHAKE_ADD_PER_COUNTER, fraction},
        {"_BIG_COUNTER_COUNTER_ADD", &_Bigcounter._BIG_COUNTER_COUNTER_ADD, prize},
        {"_BIG_COUNTER_EXP_ADD", &_Bigcounter._BIG_COUNTER_EXP_ADD, prize},
        {"_BIG_COUNTER_MASS", &_Bigcounter._BIG_COUNTER_MASS, mass},
        {"_START_COUNTERS", &_Bank.SIMULATION_START_COUNTERS, amount},
        {"_TIPS_SECOND_CURRENCY", &_Bank._TIPS_SECOND_CURRENCY, amount},
        {"_CHARM_MASS", &_Charm._CHARM_MASS, mass},
        {"_LIMIT_SHOW_FAMILY_COMPLETE_LEVEL", &_Charm._LIMIT_SHOW_FAMILY_COMPLETE_LEVEL},
        {"_GRAVITY_CONST", &_Fisicas._GRAVITY_CONST, gravity},
        {"_BASE_STATIC_FRICTION", &_Fisicas._BASE_STATIC_FRICTION, friction},
        {"_UNDERBOX_POSITION", &_Fisicas._UNDERBOX_POSITION, position},

        // General.
        {"FireBaseVersion", &_.firebaseVersion, text},
        {"_GDPR", &_._GDPR},
        {"_RARE_WEIGHT", &_._RARE_WEIGHT},
        {"_RATE_POPUP_REACHEDLEVEL_NEW", &_Rate._RATE_POPUP_REACHEDLEVEL, text},

        // Big tips.
        {"_NUMBER_BIG_TIP", &_Bigtip._NUMBER_BIG_TIP, tries},
        {"_BIG_TIP_MIN_SPECIALCOUNTER", &_Bigtip._BIG_TIP_MIN_SPECIALCOUNTER, lowEnd(draws)},
        {"_BIG_TIP_MAX_SPECIALCOUNTER", &_Bigtip._BIG_TIP_MAX_SPECIALCOUNTER, draws},
        {"_LEVEL_UP_0_WEIGHTING_BIG_TIP", &_Bigtip.meta[0].peso, weight},
        {"_LEVEL_UP_1_WEIGHTING_BIG_TIP", &_Bigtip.meta[1].peso, weight},
        {"_LEVEL_UP_2_WEIGHTING_BIG_TIP", &_Bigtip.meta[2].peso, weight},
        {"_LEVEL_UP_3_WEIGHTING_BIG_TIP", &_Bigtip.meta[3].peso, weight},
        {"_LEVEL_UP_4_WEIGHTING_BIG_TIP", &_Bigtip.meta[4].peso, weight},
        {"_LEVEL_UP_5_WEIGHTING_BIG_TIP", &_Bigtip.meta[5].peso, weight},
        {"_LEVEL_UP_6_WEIGHTING_BIG_TIP", &_Bigtip.meta[6].peso, weight},
        {"_LEVEL_UP_7_WEIGHTING_BIG_TIP", &_Bigtip.meta[7].peso, weight},
        {"_LEVEL_UP_8_WEIGHTING_BIG_TIP", &_Bigtip.meta[8].peso, weight},
        {"_LEVEL_UP_9_WEIGHTING_BIG_TIP", &_Bigtip.meta[9].peso, weight},
        {"_LEVEL_UP_10_WEIGHTING_BIG_TIP", &_Bigtip.meta[10].peso, weight},
        {"_LEVEL_UP_11_WEIGHTING_BIG_TIP", &_Bigtip.meta[11].peso, weight},
        {"_LEVEL_UP_12_WEIGHTING_BIG_TIP", &_Bigtip.meta[12].peso, weight},
        {"_LEVEL_UP_13_WEIGHTING_BIG_TIP", &_Bigtip.meta[13].peso, weight},
        {"_LEVEL_UP_14_WEIGHTING_BIG_TIP", &_Bigtip.meta[14].peso, weight},

        // The currency store and the offers.
        {"_SET_1_COUNTERS", &_Store._SET_1_COUNTERS},
        {"_SET_2_COUNTERS", &_Store._SET_2_COUNTERS},
        {"_SET_3_COUNTERS", &_Store._SET_3_COUNTERS},
        {"_SET_1_COUNTERS_PRICE", &_Currencystore._SET_1_COUNTERS_PRICE, price},
        {"_SET_2_COUNTERS_PRICE", &_Currencystore._SET_2_COUNTERS_PRICE, price},
        {"_SET_3_COUNTERS_PRICE", &_Currencystore._SET_3_COUNTERS_PRICE, price},
        {"_CURRENCY_STORE_ITEM1", &_Currencystore.currencyItem1, amount},
        {"_CURRENCY_STORE_ITEM2", &_Currencystore.currencyItem2, amount},
        {"_CURRENCY_STORE_ITEM3", &_Currencystore.currencyItem3, amount},
        {"_CURRENCY_STORE_ITEM4", &_Currencystore.currencyItem4, amount},
        {"_CURRENCY_STORE_ITEM5", &_Currencystore.currencyItem5, amount},
        {"_CURRENCY_STORE_ITEM6", &_Currencystore.currencyItem6, amount},
        {"_CURRENCY_STORE_ITEM7a", &_Currencystore.currencyItem7a, amount},
        {"_CURRENCY_STORE_ITEM7b", &_Currencystore.currencyItem7b, amount},
        {"_CURRENCY_STORE_ITEM8a", &_Interestialoffer.interestialOffer1a, amount},
        {"_CURRENCY_STORE_ITEM8b", &_Interestialoffer.interestialOffer1b, amount},
        {"_CURRENCY_STORE_ITEM9a", &_Interestialoffer.interestialOffer2a, amount},
        {"_INTERSTITIAL_ADS_DELAY_NOT_TOUCHED_SCREEN", &_Interestialoffer._INTERSTITIAL_ADS_DELAY_NOT_TOUCHED_SCREEN,
         seconds},
        {"_WELCOME_OFFER_1_A", &_Welcomeoffer.welcomeOffer1a, amount},
        {"_WELCOME_OFFER_2_A", &_Welcomeoffer.welcomeOffer2a, amount},
        {"_LEVEL_WELCOME_RULE", &_Welcomeoffer.limitLevelWelcomeOffer, level},
        {"_SPENDER_WELCOME_RULE", &_Welcomeoffer.spenderTotal},
        {"_POP_ON_DELAY", &_Popon._POP_ON_DELAY, seconds, &_Popon._POP_ON_REAL_DELAY},
        {"_CLOSE_POPON_OFFER_TIME_SECONDS", &_Popon._CLOSE_POPON_OFFER_TIME_SECONDS, seconds},
        {"_POPONOFFER_LEVEL_UNLOCK_BOUNCER", &_Popon._POPONOFFER_LEVEL_UNLOCK_BOUNCER, level},
        {"_POPONOFFER_LEVEL_UNLOCK_WALLS", &_Popon._POPONOFFER_LEVEL_UNLOCK_WALLS, level},
        {"_POPONOFFER_COUNTERS_ADD", &_Popon._POPONOFFER_COUNTERS_ADD, prize},
        {"_BOOST_STORE_GIANT_COST", &_Boosterstore.boostStoreList[0].cost, price},
        {"_BOOST_STORE_WALL_COST", &_Boosterstore.boostStoreList[1].cost, price},
        {"_BOOST_STORE_CASCADE_COST", &_Boosterstore.boostStoreList[2].cost, price},
        {"_BOOST_STORE_CHARM_COST", &_Boosterstore.boostStoreList[3].cost, price},
        {"_BOOST_STORE_BOUNCER_COST", &_Boosterstore.boostStoreList[4].cost, price},
        {"_BOOST_STORE_BULLDOZER_COST", &_Boosterstore.boostStoreList[5].cost, price},
        {"_BOOST_STORE_BULLDOZERWALL_COST", &_Boosterstore.boostStoreList[6].cost, price},
        {"_BOOST_STORE_UNBLOCK_COST", &_Boosterstore.boostStoreList[7].cost, price},

        // Side games.
        {"_TOTAL_PACHINKO_TOKENS_DROP", &_Pachinko._TOTAL_PACHINKO_TOKENS_DROP, tries},
        {"_BUCKET_0_VALUE", &_Pachinko._BUCKET_0_VALUE, prize},
        {"_BUCKET_1_VALUE", &_Pachinko._BUCKET_1_VALUE, prize},
        {"_BUCKET_2_VALUE", &_Pachinko._BUCKET_2_VALUE, prize},
        {"_BUCKET_3_VALUE", &_Pachinko._BUCKET_3_VALUE, prize},
        {"_BUCKET_4_VALUE", &_Pachinko._BUCKET_4_VALUE, prize},
        {"_BUY_PACHINKO_TOKENS_TOTAL", &_Pachinko.cantidadTipsComprarFichasPlinko, tries},
        {"_BUY_PACHINKO_TOKENS_PRICE", &_Pachinko.precioTipsComprarFichasPlinko, price},
        {"DROPZONE_ADSVIEW", &_Pachinko.cantidadAdsPorVerPlinko},
        {"_QUESTION_PRIZE_DEF_1", &_Question._QUESTION_PRIZE_DEF_1, prize},
        {"_QUESTION_PRIZE_DEF_2", &_Question._QUESTION_PRIZE_DEF_2, prize},
        {"_QUESTION_PRIZE_DEF_3", &_Question._QUESTION_PRIZE_DEF_3, prize},
        {"_SPIN_VIDEO_ADD_LIMIT", &Estatica.videoVistoSpinnerLimite},
        {"SPINNER_ADSVIEW", &_Spinner.cantidadAdsPorVerSpinner},
        {"_N_SILVERCOIN_SPINNER", &_Spinner._N_SILVERCOIN_SPINNER, shower},
        {"_PAY_PRO_SPINNER_COST", &_Prospinner._PAY_PRO_SPINNER_COST, price},
        {"_CHARMS_MYSTERY_BOX", &_Mysterybox.randomCharmsMysteryBox, draws},
        {"_SHARE_POPUP_REACHEDLEVEL_NEW", &_Share._SHARE_POPUP_REACHEDLEVEL, text},
        {"_COINS_CLAW_GAME", &_Garra._COINS_CLAW_GAME, tries},
        {"_BUTTON_LOCK_CLAWGAME_TIME_MINUTES", &_Garra._BUTTON_LOCK_CLAWGAME_TIME_MINUTES, minutes},
        {"_CLAW_SCORE_OFF_COUNTERS", &_Garra._CLAW_SCORE_OFF_COUNTERS, amount},
        {"_CLAW_SCORE_ON_COUNTERS", &_Garra._CLAW_SCORE_ON_COUNTERS},
        {"_CLAW_PAY_TO_PLAY", &_Garra._CLAW_PAY_TO_PLAY, price},
        {"_CLAW_PAY_TO_UNLOCK_TIME", &_Garra._CLAW_PAY_TO_UNLOCK_TIME, price},
        {"_CLAW_GRAB_TOLERANCE", &_Garra._CLAW_GRAB_TOLERANCE, distance},

        // Trophies.
        {"_COMPLETIONREWARD_1", &trophies[0].completionRewardValue, prize},
        {"_COMPLETIONREWARD_2", &trophies[1].completionRewardValue, prize},
        {"_COMPLETIONREWARD_3", &trophies[2].completionRewardValue, prize},
        {"_COMPLETIONREWARD_4", &trophies[3].completionRewardValue, prize},
        {"_COMPLETIONREWARD_5", &trophies[4].completionRewardValue, prize},
        {"_COMPLETIONREWARD_6", &trophies[5].completionRewardValue, prize},
        {"_COMPLETIONREWARD_7", &trophies[6].completionRewardValue, prize},
        {"_COMPLETIONREWARD_8", &trophies[7].completionRewardValue, prize},
        {"_COMPLETIONREWARD_9", &trophies[8].completionRewardValue, prize},
        {"_COMPLETIONREWARD_10", &trophies[9].completionRewardValue, prize},
        {"_THRESHOLD_1", &trophies[0].threshold, roundedTo(100)},
        {"_THRESHOLD_2", &trophies[1].threshold, roundedTo(5)},
        {"_THRESHOLD_3", &trophies[2].threshold, roundedTo(100)},
        {"_THRESHOLD_4", &trophies[3].threshold, roundedTo(1)},
        {"_THRESHOLD_5", &trophies[4].threshold, roundedTo(5)},
        {"_THRESHOLD_6", &trophies[5].threshold, roundedTo(10)},
        {"_THRESHOLD_7", &trophies[6].threshold, roundedTo(5)},
        {"_THRESHOLD_8", &trophies[7].threshold, roundedTo(10)},
        {"_THRESHOLD_9", &trophies[8].threshold, roundedTo(1)},
        {"_THRESHOLD_10", &trophies[9].threshold, roundedTo(10)},
        {"_THRESHOLD_POW_1", &trophies[0].powValue, exponent},
        {"_THRESHOLD_POW_2", &trophies[1].powValue, exponent},
        {"_THRESHOLD_POW_3", &trophies[2].powValue, exponent},
        {"_THRESHOLD_POW_4", &trophies[3].powValue, exponent},
        {"_THRESHOLD_POW_5", &trophies[4].powValue, exponent},
        {"_THRESHOLD_POW_6", &trophies[5].powValue, exponent},
        {"_THRESHOLD_POW_7", &trophies[6].powValue, exponent},
        {"_THRESHOLD_POW_8", &trophies[7].powValue, exponent},
        {"_THRESHOLD_POW_9", &trophies[8].powValue, exponent},
        {"_THRESHOLD_POW_10", &trophies[9].powValue, exponent},

        // Consent.
        {"_IDFA_panel_enabled", &_._IDFA_panel_enabled},
        {"_GDPR_SESSIONS_SHOW", &_._GDPR_SESSIONS_SHOW, text},
        {"_IDFA_SESSIONS_SHOW", &_._IDFA_SESSIONS_SHOW, text},

        // Hammers and piggy banks.
        {"_HAMMER_RANDOM_CLICK_MIN", &_Martillos._HAMMER_RANDOM_CLICK_MIN, lowEnd(size)},
        {"_HAMMER_RANDOM_CLICK_MAX", &_Martillos._HAMMER_RANDOM_CLICK_MAX, size},
        {"_HAMMER_MASS", &_Martillos._HAMMER_MASS, mass},
        {"_HAMMER_GREEN_WEIGHT", &_Martillos.martillosWeigth[0], weight},
        {"_HAMMER_BLUE_WEIGHT", &_Martillos.martillosWeigth[1], weight},
        {"_HAMMER_PINK_WEIGHT", &_Martillos.martillosWeigth[2], weight},
        {"_HAMMER_YELLOW_WEIGHT", &_Martillos.martillosWeigth[3], weight},
        {"_BOOSTER_PIGGY_HAMMERS", &_Martillos.martillosPiggyRewardCantidad[1], draws},
        {"_CHARMING_PIGGY_HAMMERS", &_Martillos.martillosPiggyRewardCantidad[2], draws},
        {"_DROPZONE_PIGGY_HAMMERS", &_Martillos.martillosPiggyRewardCantidad[3], draws},
        {"_LUCKY_PIGGY_HAMMERS", &_Martillos.martillosPiggyRewardCantidad[4], draws},
        {"_STANDARD_PIGGY_GREEN", &_Martillos.martillosMatrix[0][0], price},
        {"_BOOSTER_PIGGY_GREEN", &_Martillos.martillosMatrix[1][0], price},
        {"_BOOSTER_PIGGY_BLUE", &_Martillos.martillosMatrix[1][1], price},
        {"_CHARMING_PIGGY_GREEN", &_Martillos.martillosMatrix[2][0], price},
        {"_CHARMING_PIGGY_YELLOW", &_Martillos.martillosMatrix[2][3], price},
        {"_DROPZONE_PIGGY_PINK", &_Martillos.martillosMatrix[3][2], price},
        {"_DROPZONE_PIGGY_BLUE", &_Martillos.martillosMatrix[3][1], price},
        {"_DROPZONE_PIGGY_GREEN", &_Martillos.martillosMatrix[3][0], price},
        {"_LUCKY_PIGGY_PINK", &_Martillos.martillosMatrix[4][2], price},
        {"_LUCKY_PIGGY_YELLOW", &_Martillos.martillosMatrix[4][3], price},
        {"_LUCKY_PIGGY_GREEN", &_Martillos.martillosMatrix[4][0], price},

        // The shop.
        {"_PACK1_COUNTERS", &_Store.deals[0].counters, amount},
        {"_PACK1_TIPS", &_Store.deals[0].tips, amount},
        {"_PACK1_BOOSTERS", &_Store.deals[0].boosterTypes, text},
        {"_PACK1_BOOSTERS_NUMBER", &_Store.deals[0].numberOfBoosters, prize},
        {"_PACK2_COUNTERS", &_Store.deals[1].counters, amount},
        {"_PACK2_TIPS", &_Store.deals[1].tips, amount},
        {"_PACK2_BOOSTERS", &_Store.deals[1].boosterTypes, text},
        {"_PACK2_BOOSTERS_NUMBER", &_Store.deals[1].numberOfBoosters, prize},
        {"_PACK3_COUNTERS", &_Store.deals[2].counters, amount},
        {"_PACK3_TIPS", &_Store.deals[2].tips, amount},
        {"_PACK3_BOOSTERS", &_Store.deals[2].boosterTypes, text},
        {"_PACK3_BOOSTERS_NUMBER", &_Store.deals[2].numberOfBoosters, prize},
        {"_COUNTERS_IAP1", &_Store.counters[0].cantidad, amount},
        {"_COUNTERS_IAP2", &_Store.counters[1].cantidad, amount},
        {"_COUNTERS_IAP3", &_Store.counters[2].cantidad, amount},
        {"_COUNTERS_IAP4", &_Store.counters[3].cantidad, amount},
        {"_COUNTERS_IAP5", &_Store.counters[4].cantidad, amount},
        {"_COUNTERS_IAP6", &_Store.counters[5].cantidad, amount},
        {"_TIPS_IAP1", &_Store.tips[0].cantidad, amount},
        {"_TIPS_IAP2", &_Store.tips[1].cantidad, amount},
        {"_TIPS_IAP3", &_Store.tips[2].cantidad, amount},
        {"_TIPS_IAP4", &_Store.tips[3].cantidad, amount},
        {"_TIPS_IAP5", &_Store.tips[4].cantidad, amount},
        {"_TIPS_IAP6", &_Store.tips[5].cantidad, amount},
        {"_BOOSTERPACK1", &_Store.boostersPacks[0].cantidad, prize},
        {"_BOOSTERPACK2", &_Store.boostersPacks[1].cantidad, prize},
        {"_BOOSTERPACK3", &_Store.boostersPacks[2].cantidad, prize},
        {"_BOOSTERPACK4", &_Store.boostersPacks[3].cantidad, prize},
        {"_SHOPBOOSTER_WALL1", boosterPrice(0), price},
        {"_SHOPBOOSTER_WALL5", boosterPrice(1), price},
        {"_SHOPBOOSTER_WALL10", boosterPrice(2), price},
        {"_SHOPBOOSTER_SURGE1", boosterPrice(3), price},
        {"_SHOPBOOSTER_SURGE5", boosterPrice(4), price},
        {"_SHOPBOOSTER_SURGE10", boosterPrice(5), price},
        {"_SHOPBOOSTER_CASCADE1", boosterPrice(6), price},
        {"_SHOPBOOSTER_CASCADE5", boosterPrice(7), price},
        {"_SHOPBOOSTER_CASCADE10", boosterPrice(8), price},
        {"_SHOPBOOSTER_CHARM1", boosterPrice(9), price},
        {"_SHOPBOOSTER_CHARM5", boosterPrice(10), price},
        {"_SHOPBOOSTER_CHARM10", boosterPrice(11), price},
        {"_SHOPBOOSTER_BULLDOZER1", boosterPrice(12), price},
        {"_SHOPBOOSTER_BULLDOZER5", boosterPrice(13), price},
        {"_SHOPBOOSTER_BULLDOZER10", boosterPrice(14), price},
        {"_SHOPBOOSTER_BULLDOZERWALLS1", boosterPrice(15), price},
        {"_SHOPBOOSTER_BULLDOZERWALLS5", boosterPrice(16), price},
        {"_SHOPBOOSTER_BULLDOZERWALLS10", boosterPrice(17), price},
        {"_SHOPBOOSTER_BOUNCERS1", boosterPrice(18), price},
        {"_SHOPBOOSTER_BOUNCER5", boosterPrice(19), price},
        {"_SHOPBOOSTER_BOUNCER10", boosterPrice(20), price},

        // Other names for the prices of five and of ten boosters.
        {"_SHOPBOOSTER_WALL2", boosterPrice(1), price},
        {"_SHOPBOOSTER_WALL3", boosterPrice(2), price},
        {"_SHOPBOOSTER_SURGE2", boosterPrice(4), price},
        {"_SHOPBOOSTER_SURGE3", boosterPrice(5), price},
        {"_SHOPBOOSTER_CASCADE2", boosterPrice(7), price},
        {"_SHOPBOOSTER_CASCADE3", boosterPrice(8), price},
        {"_SHOPBOOSTER_CHARM2", boosterPrice(10), price},
        {"_SHOPBOOSTER_CHARM3", boosterPrice(11), price},
        {"_SHOPBOOSTER_BULLDOZER2", boosterPrice(13), price},
        {"_SHOPBOOSTER_BULLDOZER3", boosterPrice(14), price},
        {"_SHOPBOOSTER_BULLDOZERWALLS2", boosterPrice(16), price},
        {"_SHOPBOOSTER_BULLDOZERWALLS3", boosterPrice(17), price},
        {"_SHOPBOOSTER_BOUNCERS2", boosterPrice(19), price},
        {"_SHOPBOOSTER_BOUNCERS3", boosterPrice(20), price},
        {"_SHOPBOOSTER_BOUNCER2", boosterPrice(19), price},
        {"_SHOPBOOSTER_BOUNCER3", boosterPrice(20), price},

        // Cards.
        {"_CARD_STANDARD", &_Cartas._CARD_STANDARD, weight},
        {"_CARD_RARE", &_Cartas._CARD_RARE, weight},
        {"_CARD_EVENT_LEVELUP_WON", &_Cartas._CARD_EVENT_LEVELUP, draws},
        {"_CARD_EVENT_TROPHY_WON", &_Cartas._CARD_EVENT_TROFEO, draws},
        {"_CARD_EVENT_PIGGY_WON", &_Cartas._CARD_EVENT_PIGGY, draws},

        // The notch, and the spacing of pop-on offers.
        {"_NOTCH_ACTIVATE", &_Fisicas._NOTCH_ACTIVATE},
        {"_POP_ON_SHOW_TOLERANCE", &_Popon._POP_ON_SHOW_TOLERANCE, delay, &_Popon._POP_ON_SHOW_REAL_TOLERANCE},
        {"_POP_ON_SPENDER_PLAYERS_TIME", &_Popon._POP_ON_SPENDER_PLAYERS_TIME, delay},
        {"_POP_ON_RV_VIEWED_PLAYERS_TIME", &_Popon._POP_ON_RV_VIEWED_PLAYERS_TIME, delay},
        {"_POP_ON_RV_NUMBER_VIEW", &_Popon._POP_ON_RV_NUMBER_VIEW},
        {"_POP_ON_CANCEL_WALL_BOUNCER_COUNTERS", &_Popon._POP_ON_CANCEL_WALL_BOUNCER_COUNTERS},
    };
}

} // namespace brinkfall
