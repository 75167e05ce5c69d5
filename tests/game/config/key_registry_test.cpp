/*
 * Holds the registry of remote keys against the module fields that they change. Each key is looked
 * up, given a new value through its setter, and the field is read back; the names checked are
 * collected so that a key without a check makes the test fail. Other tests cover the recorded
 * defaults, values of the wrong type, values beyond their limits, and pairs of minimum and
 * maximum. All of them write into shared modules, which the fixture therefore resets before and
 * after each test.
 */
#include "game/config/key_registry.h"

#include "game/config/apply_values.h"

#include "app/modules.h"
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
#include "support/captured_warnings.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace brinkfall {
namespace {

using testing::HasSubstr;

// This is a base class because bases are built before members and destroyed after them. The
// modules are thus reset before KeyRegistryTest builds its registry, which takes its defaults from
// them, and again once the registry is gone.
struct FreshModules {
    FreshModules() { resetModules(); }
    ~FreshModules() { resetModules(); }
};

struct KeyRegistryTest : testing::Test, FreshModules {
    // The result of find is used unchecked, so the key must be a registered one. For names that
    // may be absent, look them up first, as reaches does.
    void set(std::string_view key, const BoxedValue& value) { registry.find(key)->Set(value); }

    /// Setting `key` must put the new value into `target`.
    template <class Value>
    void reaches(const std::string& key, const Value& target, TipoVariable type = TipoVariable::Float) {
        // A missing key ends only this call, since ASSERT_TRUE returns from the function it stands
        // in. The remaining keys of the calling check are still tried.
        const VariableFirebase* variable = registry.find(key);
        ASSERT_TRUE(variable) << key;
        checked.insert(key);
        // The parameter refers to the live field, while this is a copy from before the change.
        // After Set, the field must have caught up with the altered copy.
        Value wanted = target;
        // The new value must differ from the old one and have the type that the setter accepts. A
        // string gains an "x", a whole number goes from 3 to 4, and a float from 2 to 2.25. The
        // quarter would expose a setter that rounds, and it is exact in binary, so plain equality
        // works.
        if constexpr (std::is_same_v<Value, std::string>) {
            variable->Set(wanted += "x");
        } else if (std::is_same_v<Value, int> || type == TipoVariable::Int) {
            // A field may be a float although its key takes whole numbers. The type argument
            // covers that case, and the cast then boxes an int.
            variable->Set(static_cast<int>(++wanted));
        } else {
            variable->Set(static_cast<float>(wanted += 0.25f));
        }
        EXPECT_EQ(target, wanted) << key;
    }

    void checkKeysNamedAfterTheirField();
    void checkKeysWithAnotherName();
    void checkKeysOfTables();
    void checkKeysOfTheShop();

    FirebaseController registry;
    CapturedWarnings warnings;
    std::set<std::string> checked;
};

// The key's text is made from the field's name, so the two cannot drift apart. Renaming a field
// without its key makes the look-up fail; such a pair then belongs in checkKeysWithAnotherName.
#define OWN(module, field) reaches(#field, module.field)

void KeyRegistryTest::checkKeysNamedAfterTheirField() {
    OWN(_Pool, _PRELOAD_COINS);
    OWN(_Gameplay, _COUNTER_DROP_STR);
    OWN(_Gameplay, _TIME_COOLDOWN_DROP_IN_SECONDS);
    OWN(_Gameplay, _TOTAL_LIMIT_DROP);
    OWN(_Gameplay, _COIN_MASS);
    OWN(_Gameplay, _COIN_SCALE);
    OWN(_Gameplay, _POPUP_NOMORECOINS_LEVEL_UNLOCK);
    OWN(_Dozer, _PUSHER_DOZER_MAX_TIMES);
    OWN(_Dozer, _PUSHER_MASS);
    OWN(_Dozer, _PUSHER_VELOCITY);
    OWN(_Dozer, _PUSHER_STATIC_FRICTION);
    OWN(_Dozer, _PUSHER_START_POSITION);
    OWN(_Dozer, _PUSHER_LIMIT_POSITION);
    OWN(_Dozer, _PUSHER_DOZER_ADD);
    OWN(_Pinlighter, _PIN_LIGHT_TIME);
    OWN(_Pinlighter, _PIN_SCALE);
    OWN(_Pinlighter, _PIN_LIGHTS_GO_OUT_AFTER);
    OWN(_Wall, _WALL_BOOST_TIME);
    OWN(_Wall, _RAMP_STR);
    OWN(_Bouncer, _BOUNCER_BOOST_TIME);
    OWN(_Bouncer, _BOUNCER_STR);
    OWN(_Shakebar, _TOTAL_SHAKE_BAR);
    OWN(_Shakebar, _START_SHAKE_PERCENT);
    OWN(_Shakebar, _SHAKE_FORCE_MIN);
    OWN(_Shakebar, _SHAKE_FORCE_MAX);
    OWN(_Shakebar, _SHAKE_ADD_PER_COUNTER);
    OWN(_Bigcounter, _BIG_COUNTER_COUNTER_ADD);
    OWN(_Bigcounter, _BIG_COUNTER_EXP_ADD);
    OWN(_Bigcounter, _BIG_COUNTER_MASS);
    OWN(_Bank, _TIPS_SECOND_CURRENCY);
    OWN(_Charm, _CHARM_MASS);
    OWN(_Charm, _LIMIT_SHOW_FAMILY_COMPLETE_LEVEL);
    OWN(_Fisicas, _GRAVITY_CONST);
    OWN(_Fisicas, _BASE_STATIC_FRICTION);
    OWN(_Fisicas, _UNDERBOX_POSITION);
    OWN(_, _GDPR);
    OWN(_, _RARE_WEIGHT);
    OWN(_Bigtip, _NUMBER_BIG_TIP);
    OWN(_Bigtip, _BIG_TIP_MIN_SPECIALCOUNTER);
    OWN(_Bigtip, _BIG_TIP_MAX_SPECIALCOUNTER);
    OWN(_Store, _SET_1_COUNTERS);
    OWN(_Store, _SET_2_COUNTERS);
    OWN(_Store, _SET_3_COUNTERS);
    OWN(_Currencystore, _SET_1_COUNTERS_PRICE);
    OWN(_Currencystore, _SET_2_COUNTERS_PRICE);
    OWN(_Currencystore, _SET_3_COUNTERS_PRICE);
    OWN(_Interestialoffer, _INTERSTITIAL_ADS_DELAY_NOT_TOUCHED_SCREEN);
    OWN(_Popon, _POP_ON_DELAY);
    OWN(_Popon, _CLOSE_POPON_OFFER_TIME_SECONDS);
    OWN(_Popon, _POPONOFFER_LEVEL_UNLOCK_BOUNCER);
    OWN(_Popon, _POPONOFFER_LEVEL_UNLOCK_WALLS);
    OWN(_Popon, _POPONOFFER_COUNTERS_ADD);
    OWN(_Pachinko, _TOTAL_PACHINKO_TOKENS_DROP);
    OWN(_Pachinko, _BUCKET_0_VALUE);
    OWN(_Pachinko, _BUCKET_1_VALUE);
    OWN(_Pachinko, _BUCKET_2_VALUE);
    OWN(_Pachinko, _BUCKET_3_VALUE);
    OWN(_Pachinko, _BUCKET_4_VALUE);
    OWN(_Question, _QUESTION_PRIZE_DEF_1);
    OWN(_Question, _QUESTION_PRIZE_DEF_2);
    OWN(_Question, _QUESTION_PRIZE_DEF_3);
    OWN(_Spinner, _N_SILVERCOIN_SPINNER);
    OWN(_Prospinner, _PAY_PRO_SPINNER_COST);
    OWN(_Garra, _COINS_CLAW_GAME);
    OWN(_Garra, _BUTTON_LOCK_CLAWGAME_TIME_MINUTES);
    OWN(_Garra, _CLAW_SCORE_OFF_COUNTERS);
    OWN(_Garra, _CLAW_SCORE_ON_COUNTERS);
    OWN(_Garra, _CLAW_PAY_TO_PLAY);
    OWN(_Garra, _CLAW_PAY_TO_UNLOCK_TIME);
    OWN(_Garra, _CLAW_GRAB_TOLERANCE);
    OWN(_, _IDFA_panel_enabled);
    OWN(_, _GDPR_SESSIONS_SHOW);
    OWN(_, _IDFA_SESSIONS_SHOW);
    OWN(_Martillos, _HAMMER_RANDOM_CLICK_MIN);
    OWN(_Martillos, _HAMMER_RANDOM_CLICK_MAX);
    OWN(_Martillos, _HAMMER_MASS);
    OWN(_Cartas, _CARD_STANDARD);
    OWN(_Cartas, _CARD_RARE);
    OWN(_Fisicas, _NOTCH_ACTIVATE);
    OWN(_Popon, _POP_ON_SHOW_TOLERANCE);
    OWN(_Popon, _POP_ON_SPENDER_PLAYERS_TIME);
    OWN(_Popon, _POP_ON_RV_VIEWED_PLAYERS_TIME);
    OWN(_Popon, _POP_ON_RV_NUMBER_VIEW);
    OWN(_Popon, _POP_ON_CANCEL_WALL_BOUNCER_COUNTERS);
}

// Here the key and its field differ in spelling, so each pair has to be written out. A wrong
// pairing fails because the named field does not move.
void KeyRegistryTest::checkKeysWithAnotherName() {
    reaches("_ACTUAL_REGENERATION_LIMIT", _Gameplay.SIMULATION_ACTUAL_REGENERATION_LIMIT);
    reaches("_COUNTER_REGENERATE_ONLINE_TIME", _Gameplay.SIMULATION_COUNTER_REGENERATE_ONLINE_TIME);
    reaches("_COUNTER_REGENERATE_OFFLINE_TIME", _Gameplay.SIMULATION_COUNTER_REGENERATE_OFFLINE_TIME);
    reaches("WELCOMEBACK_MINCOUNTERS", _Gameplay.cantidadWelcomeBack);
    // The key speaks of a count, but the field it moves is the one named as a random minimum.
    reaches("_WATERFALL_COUNT", _Cascada._WATERFALL_MIN_RANDOM);
    reaches("_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER", _Levelup.SIMULATION_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER);
    reaches("_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER", _Levelup.SIMULATION_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER);
    reaches("_START_COUNTERS", _Bank.SIMULATION_START_COUNTERS);
    reaches("FireBaseVersion", _.firebaseVersion);
    reaches("_RATE_POPUP_REACHEDLEVEL_NEW", _Rate._RATE_POPUP_REACHEDLEVEL);
    reaches("_SHARE_POPUP_REACHEDLEVEL_NEW", _Share._SHARE_POPUP_REACHEDLEVEL);
    reaches("_CURRENCY_STORE_ITEM1", _Currencystore.currencyItem1);
    reaches("_CURRENCY_STORE_ITEM2", _Currencystore.currencyItem2);
    reaches("_CURRENCY_STORE_ITEM3", _Currencystore.currencyItem3);
    reaches("_CURRENCY_STORE_ITEM4", _Currencystore.currencyItem4);
    reaches("_CURRENCY_STORE_ITEM5", _Currencystore.currencyItem5);
    reaches("_CURRENCY_STORE_ITEM6", _Currencystore.currencyItem6);
    reaches("_CURRENCY_STORE_ITEM7a", _Currencystore.currencyItem7a);
    reaches("_CURRENCY_STORE_ITEM7b", _Currencystore.currencyItem7b);
    // The numbering runs on from the currency store's items, but from 8a onwards the keys write to
    // the interstitial offer instead.
    reaches("_CURRENCY_STORE_ITEM8a", _Interestialoffer.interestialOffer1a);
    reaches("_CURRENCY_STORE_ITEM8b", _Interestialoffer.interestialOffer1b);
    reaches("_CURRENCY_STORE_ITEM9a", _Interestialoffer.interestialOffer2a);
    reaches("_WELCOME_OFFER_1_A", _Welcomeoffer.welcomeOffer1a);
    reaches("_WELCOME_OFFER_2_A", _Welcomeoffer.welcomeOffer2a);
    reaches("_LEVEL_WELCOME_RULE", _Welcomeoffer.limitLevelWelcomeOffer);
    reaches("_SPENDER_WELCOME_RULE", _Welcomeoffer.spenderTotal);
    // This key and the next were already checked against the fields that bear their names. Each
    // one writes two fields, so both targets need a check; the repeated name counts once in the
    // set of checked keys.
    reaches("_POP_ON_DELAY", _Popon._POP_ON_REAL_DELAY);
    reaches("_POP_ON_SHOW_TOLERANCE", _Popon._POP_ON_SHOW_REAL_TOLERANCE);
    reaches("_BUY_PACHINKO_TOKENS_TOTAL", _Pachinko.cantidadTipsComprarFichasPlinko);
    reaches("_BUY_PACHINKO_TOKENS_PRICE", _Pachinko.precioTipsComprarFichasPlinko);
    reaches("DROPZONE_ADSVIEW", _Pachinko.cantidadAdsPorVerPlinko);
    reaches("_SPIN_VIDEO_ADD_LIMIT", Estatica.videoVistoSpinnerLimite);
    reaches("SPINNER_ADSVIEW", _Spinner.cantidadAdsPorVerSpinner);
    reaches("_CHARMS_MYSTERY_BOX", _Mysterybox.randomCharmsMysteryBox);
    reaches("_CARD_EVENT_LEVELUP_WON", _Cartas._CARD_EVENT_LEVELUP);
    reaches("_CARD_EVENT_TROPHY_WON", _Cartas._CARD_EVENT_TROFEO);
    reaches("_CARD_EVENT_PIGGY_WON", _Cartas._CARD_EVENT_PIGGY);
}

void KeyRegistryTest::checkKeysOfTables() {
    for (int row = 0; row < 16; ++row)
        reaches(fmt::format("_LEVEL_UP_{}_WEIGHTING", row), _Levelup.meta[row].peso);
    // This table has one row fewer than the one above, so its keys end at 14 instead of 15.
    for (int row = 0; row < 15; ++row)
        reaches(fmt::format("_LEVEL_UP_{}_WEIGHTING_BIG_TIP", row), _Bigtip.meta[row].peso);
    // These keys carry the trophy's id, not its position, so reordering the table does not change
    // which key belongs to a trophy.
    for (const auto& trophy : _Achievements._ACHIEVEMENT_DESCRIPTIONS) {
        reaches(fmt::format("_COMPLETIONREWARD_{}", trophy.id), trophy.completionRewardValue);
        reaches(fmt::format("_THRESHOLD_{}", trophy.id), trophy.threshold);
        reaches(fmt::format("_THRESHOLD_POW_{}", trophy.id), trophy.powValue);
    }
    // The position of a word is the row it stands for: WALL is second, so _BOOST_STORE_WALL_COST
    // sets the cost in row 1. The order here must follow that of boostStoreList.
    const std::array rows{"GIANT", "WALL", "CASCADE", "CHARM", "BOUNCER", "BULLDOZER", "BULLDOZERWALL", "UNBLOCK"};
    for (size_t row = 0; row < rows.size(); ++row)
        reaches(fmt::format("_BOOST_STORE_{}_COST", rows[row]), _Boosterstore.boostStoreList[row].cost);

    // These orders matter too. A colour's position is its place in the weights and its column in
    // the matrix, and a piggy bank's position is its row.
    const std::array colours{"GREEN", "BLUE", "PINK", "YELLOW"};
    const std::array piggies{"STANDARD", "BOOSTER", "CHARMING", "DROPZONE", "LUCKY"};
    for (size_t colour = 0; colour < colours.size(); ++colour) {
        reaches(fmt::format("_HAMMER_{}_WEIGHT", colours[colour]), _Martillos.martillosWeigth[colour]);
        for (size_t piggy = 0; piggy < piggies.size(); ++piggy) {
            // A combination without a key is passed over. That hides no registered key, because
            // the closing comparison in EachKeyReachesItsOwnTarget reports any that was not
            // checked.
            if (const auto key = fmt::format("_{}_PIGGY_{}", piggies[piggy], colours[colour]); registry.find(key))
                reaches(key, _Martillos.martillosMatrix[piggy][colour]);
        }
    }
    // The loop leaves out STANDARD, at position 0. If a key for it were registered, the final test
    // would report it as unchecked.
    for (size_t piggy = 1; piggy < piggies.size(); ++piggy)
        reaches(fmt::format("_{}_PIGGY_HAMMERS", piggies[piggy]), _Martillos.martillosPiggyRewardCantidad[piggy]);
}

void KeyRegistryTest::checkKeysOfTheShop() {
    // Keys count from 1 and arrays from 0, so _PACK1_COUNTERS belongs to deals[0]. The loops below
    // shift their index in the same way.
    for (int n = 1; n <= 3; ++n) {
        const Deal& deal = _Store.deals[n - 1];
        reaches(fmt::format("_PACK{}_COUNTERS", n), deal.counters);
        reaches(fmt::format("_PACK{}_TIPS", n), deal.tips);
        reaches(fmt::format("_PACK{}_BOOSTERS", n), deal.boosterTypes);
        reaches(fmt::format("_PACK{}_BOOSTERS_NUMBER", n), deal.numberOfBoosters);
    }
    for (int n = 1; n <= 6; ++n) {
        reaches(fmt::format("_COUNTERS_IAP{}", n), _Store.counters[n - 1].cantidad);
        reaches(fmt::format("_TIPS_IAP{}", n), _Store.tips[n - 1].cantidad);
    }
    for (int n = 1; n <= 4; ++n)
        reaches(fmt::format("_BOOSTERPACK{}", n), _Store.boostersPacks[n - 1].cantidad);

    using enum BoosterKind;
    // A multimap is needed because a kind may have two spellings: bouncers occur as BOUNCER and as
    // BOUNCERS, and both have to be tried.
    const std::multimap<BoosterKind, std::string> words{{Walls, "WALL"},          {SurgeCounter, "SURGE"},
                                                        {Cascade, "CASCADE"},     {RareCharm, "CHARM"},
                                                        {Bulldozer, "BULLDOZER"}, {BulldozerWalls, "BULLDOZERWALLS"},
                                                        {Bouncer, "BOUNCER"},     {Bouncer, "BOUNCERS"}};
    // A key may name a pack by its quantity or by its place among the sizes. Five rare charms are
    // therefore reached by _SHOPBOOSTER_CHARM5 and by _SHOPBOOSTER_CHARM2. A quantity missing from
    // this map makes at throw, so a new size must be added here.
    const std::map<int, int> sizeNumber{{1, 1}, {5, 2}, {10, 3}};
    for (const TipoCantidadTips& row : _Store.boosters) {
        for (const auto& [kind, word] : words) {
            // For a quantity of 1 both numbers are the same, and the key is simply checked twice,
            // each time with a price one higher.
            for (const int number : {row.cantidad, sizeNumber.at(row.cantidad)}) {
                if (const auto key = fmt::format("_SHOPBOOSTER_{}{}", word, number);
                    kind == row.tipo && registry.find(key))
                    reaches(key, row.precio, TipoVariable::Int);
            }
        }
    }
}

TEST_F(KeyRegistryTest, EachKeyReachesItsOwnTarget) {
    // The four checks must come first, since they fill the set that the loop below compares with
    // the registry.
    checkKeysNamedAfterTheirField();
    checkKeysWithAnotherName();
    checkKeysOfTables();
    checkKeysOfTheShop();
    std::vector<std::string_view> unchecked;
    std::set<std::string_view> listed;
    for (const auto& [key, variable] : registry.variablesFirebase) {
        EXPECT_TRUE(listed.insert(key).second) << key << " is listed twice";
        if (!checked.contains(std::string(key)))
            unchecked.push_back(key);
    }
    EXPECT_THAT(unchecked, testing::IsEmpty()) << "each key needs a check above";
    // Only keys found in the registry enter the checked set, so equal sizes mean that the two
    // lists cover each other.
    EXPECT_EQ(checked.size(), registry.variablesFirebase.size());
}

TEST_F(KeyRegistryTest, DefaultsAreTheValuesWhenTheRegistryWasBuiltAndLieWithinTheirLimits) {
    // Writing each default back through its own setter must raise no warning, which shows that it
    // lies within its limits. The call to orderRanges then does the same for the pairs.
    for (const auto& [key, variable] : registry.variablesFirebase)
        variable.Set(variable.Get);
    registry.orderRanges();
    EXPECT_EQ(warnings.take(), "");
    // The price's key takes whole numbers, so its default must be recorded as an int; one boxed as
    // a float would not compare equal.
    EXPECT_EQ(registry.find("_SHOPBOOSTER_CHARM10")->Get, BoxedValue(int(StoreTables{}.boosters[11].precio)));

    set("_COIN_MASS", 3.f);
    // The default was copied when the registry was built, so setting the key leaves it alone. A
    // registry built now, with the mass at 3, records 3 as its default, so one meant to hold the
    // original values must be built before any are applied.
    EXPECT_EQ(registry.find("_COIN_MASS")->Get, BoxedValue(GameplayTuning{}._COIN_MASS));
    EXPECT_EQ(FirebaseController().find("_COIN_MASS")->Get, BoxedValue(3.f));
}

TEST_F(KeyRegistryTest, ASetterRefusesAValueOfAnotherType) {
    // The types must match exactly: an int is refused for a float key and a float for an int key,
    // even where the number would convert without loss. The checks below show that a refusal
    // leaves the field as it was.
    EXPECT_THROW(set("_COIN_MASS", 3), std::invalid_argument);
    EXPECT_THROW(set("_SHOPBOOSTER_WALL1", 3.f), std::invalid_argument);
    EXPECT_EQ(_Gameplay._COIN_MASS, GameplayTuning{}._COIN_MASS);
    EXPECT_EQ(_Store.boosters[0].precio, StoreTables{}.boosters[0].precio);
}

TEST_F(KeyRegistryTest, AHarmfulValueIsLimitedWithAWarningThatNamesItsKey) {
    // The cases cover a huge count, zero and negative numbers, a value that is not a number, and
    // an oversized text.
    const std::pair<const char*, BoxedValue> harmful[]{
        {"_PRELOAD_COINS", 1'000'000'000},
        {"_COIN_MASS", 0.f},
        {"_TIME_COOLDOWN_DROP_IN_SECONDS", -1.f},
        {"_TOTAL_SHAKE_BAR", 0},
        {"_GRAVITY_CONST", std::nanf("")},
        {"_SHOPBOOSTER_WALL1", -4},
        {"FireBaseVersion", std::string(100'000, 'x')},
    };
    for (const auto& [key, value] : harmful) {
        set(key, value);
        // The warnings are taken after each value, so that one key's message cannot stand in for
        // another's.
        EXPECT_THAT(warnings.take(), HasSubstr(key));
    }
    // Most of these bounds are loose on purpose: the exact limits may change without breaking the
    // test, as long as the result stays usable.
    EXPECT_LT(_Pool._PRELOAD_COINS, 10'000);
    EXPECT_GT(_Gameplay._COIN_MASS, 0);
    EXPECT_GT(_Gameplay._TIME_COOLDOWN_DROP_IN_SECONDS, 0);
    EXPECT_GT(_Shakebar._TOTAL_SHAKE_BAR, 0);
    // NaN compares false with every number, so there is no nearest limit to move it to; the
    // default has to stay. The overlong text is likewise turned down and the old version kept.
    EXPECT_EQ(_Fisicas._GRAVITY_CONST, PhysicsTuning{}._GRAVITY_CONST);
    EXPECT_EQ(_Store.boosters[0].precio, 0);
    EXPECT_EQ(_.firebaseVersion, "493L");
}

TEST_F(KeyRegistryTest, AValueBeyondItsLimitsIsQuotedAsItWasWritten) {
    registry.Start();
    // A float cannot hold 2147483647; the nearest one is 2147483648. The warning can only show the
    // number as written if it quotes the file's text and not the converted value.
    applyConfigFile({{"_COIN_MASS", "2147483647"}, {"_PRELOAD_COINS", "2147483647"}, {"_COIN_SCALE", "1e-30"}});
    const std::string logged = warnings.take();
    EXPECT_THAT(logged, HasSubstr("Remote \"_COIN_MASS\" cannot be 2147483647;"));
    EXPECT_THAT(logged, HasSubstr("Remote \"_PRELOAD_COINS\" cannot be 2147483647;"));
    EXPECT_THAT(logged, HasSubstr("Remote \"_COIN_SCALE\" cannot be 1e-30;"));
    set("_COIN_MASS", 1e9f);
    // A value set directly has no text to quote, so the number is printed, in full digits and not
    // as 1e+09.
    EXPECT_THAT(warnings.take(), HasSubstr("cannot be 1000000000;"));
}

TEST_F(KeyRegistryTest, AMinimumIsComparedWithItsMaximumOnlyAfterBothAreSet) {
    set("_HAMMER_RANDOM_CLICK_MIN", 30);
    set("_HAMMER_RANDOM_CLICK_MAX", 40);
    set("_BIG_TIP_MIN_SPECIALCOUNTER", 9);
    set("_BIG_TIP_MAX_SPECIALCOUNTER", 2);
    // The setters leave the pairs alone, because a new minimum of 30 might lie above a maximum
    // that has yet to be replaced. Once both are in, 30 and 40 stand, while 9 against 2 lowers the
    // minimum to 2 and names it in a warning.
    registry.orderRanges();
    EXPECT_EQ(_Martillos._HAMMER_RANDOM_CLICK_MIN, 30);
    EXPECT_EQ(_Bigtip._BIG_TIP_MIN_SPECIALCOUNTER, 2);
    EXPECT_THAT(warnings.take(), HasSubstr("_BIG_TIP_MIN_SPECIALCOUNTER"));
}

} // namespace
} // namespace brinkfall
