#include "journeys/kill/kill_rows.h"

#include "game/ads/ad_policy.h"
#include "game/cards/cards.h"
#include "game/challenge/challenge.h"
#include "game/levels/level_rewards.h"
#include "game/machine/coin_script.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/offers/pop_on_offer.h"
#include "game/shop/store_tables.h"
#include "game/state/calendar.h"
#include "game/state/estatica.h"
#include "game/state/progress.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "game/trophies/achievements.h"
#include "game/wheels/wheel_model.h"
#include "game/wheels/wheel_systems.h"
#include "support/quiz_player.h"

#include <fmt/core.h>

#include <map>
#include <memory>

namespace brinkfall::kill {
namespace {

using Tally = std::map<SpecialCounterKind, int>;

/// The special counters on the table, with hammers under their own kind.
Tally onTable() {
    Tally tally;
    for (const CoinScript* piece : _Pool.ingameCoins)
        if (piece->alive && piece->specialCounter())
            ++tally[*piece->specialCounterActivado];
        else if (piece->alive && piece->b_martillo())
            ++tally[SpecialCounterKind::Hammer];
    return tally;
}

/// What a level-up's rewards put on the table, so many times over.
Tally piecesOf(const std::vector<LevelUpTable>& rewards, int times) {
    Tally tally;
    for (const EventosCantidad& group : LevelUpRewards::ParseEventosCantidad(rewards))
        if (group.evento.index != SpecialCounterKind::Card)
            tally[group.evento.index] += times * group.numero;
    return tally;
}

constexpr int levelUpAt = 13;

/// A level-up, from the last point of experience to `act`'s end. The judge sees the rewards that the first run drew
/// paid `times` over, with a card for each, or the level still to come and nothing paid.
Row levelUp(std::string name, std::function<void(Game&)> then, int times, std::vector<double> moments) {
    const auto drawn = std::make_shared<std::vector<LevelUpTable>>();
    return {.name = std::move(name),
            .level = levelUpAt - 1,
            .save = {{"totalExp", LevelProgress().levelTable[levelUpAt].exp - 1}},
            // Doubled, they still fit the pool of special counters; no hammers, so that few pieces crowd the table.
            .config =
                fmt::format(R"({{"_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER": 1, "_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER": 2,
                                      "_LEVEL_UP_{}_WEIGHTING": 0}})",
                            indexOf(SpecialCounterKind::Hammer)),
            .act =
                [drawn, then](Game& game) {
                    // As a scored Counter gives it; it is stored with the frame.
                    machine().CheckLevelUp(1);
                    game.waitUntil([] { return !_Levelup.eventosLevelUp.empty(); });
                    game.wait(1.0 / 60);
                    *drawn = _Levelup.eventosLevelUp;
                    then(game);
                },
            .moments = std::move(moments),
            .resume =
                [](Game& game) {
                    if (game.canClick("levelUpPanelButton"))
                        game.player().click("levelUpPanelButton");
                },
            .judge =
                [drawn, times](const Books& before, const Books& after, Game& game) {
                    EXPECT_EQ(after.owed, 0);
                    if (after.level == before.level) {
                        EXPECT_EQ(onTable(), Tally{});
                        EXPECT_EQ(after.cards, before.cards);
                        // The level is still to come, with what was drawn for it.
                        machine().CheckLevelUp(1);
                        game.waitUntil([] { return !_Levelup.eventosLevelUp.empty(); });
                        EXPECT_EQ(piecesOf(_Levelup.eventosLevelUp, 1), piecesOf(*drawn, 1)) << "not drawn again";
                        return;
                    }
                    EXPECT_EQ(after.level, before.level + 1);
                    EXPECT_EQ(onTable(), piecesOf(*drawn, times)) << "the rewards that were shown, once";
                    EXPECT_EQ(after.cards, before.cards + times);
                }};
}

/// A trophy's level-up, presented as the room opens. Its Counters and its card come with the level, or none of them.
Row trophyLevelUp() {
    constexpr int bigTipper = 2;
    const auto level = [] { return Estatica.GetAchievementStatus(bigTipper)->level; };
    return {.name = "TrophyLevelUp",
            .level = trophyUnlockLevel,
            .act =
                [](Game& game) {
                    machine().AgregarProgresoAchievement(Tipos_trofeos::Big_Tipper, 5);
                    game.click("challengeMenuButton");
                    game.click("trophiesButton");
                },
            .moments = {0, 1, 2.5, 3, 5, 7, 10, 12},
            .judge =
                [level](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    if (level() == 1) {
                        EXPECT_EQ(after.counters, before.counters);
                        EXPECT_EQ(after.cards, before.cards);
                        return;
                    }
                    EXPECT_EQ(level(), 2);
                    EXPECT_EQ(after.counters,
                              before.counters +
                                  _Achievements.describe(Tipos_trofeos::Big_Tipper).completionRewardValue * 2);
                    EXPECT_EQ(after.cards, before.cards + 1);
                }};
}

/// The Big Question, answered rightly or not. Its Tips come with the answer, and the question is asked once a day.
Row question(std::string name, bool rightly) {
    return {.name = std::move(name),
            .level = 3,
            .config = R"({"_QUESTION_PRIZE_DEF_1": 12, "_QUESTION_PRIZE_DEF_3": 2})",
            .act =
                [rightly](Game& game) {
                    QuizPlayer::tipIntoTray(SpecialCounterKind::Question);
                    game.waitUntil([&game] { return game.canClick("questionPanelbotones[0]"); });
                    game.wait(1);
                    game.click(QuizPlayer::answerButton(rightly));
                },
            .moments = {0, 1, 1.6, 2, 2.6, 3, 4, 6},
            .judge =
                [rightly](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    const int asked =
                        after.piecesOf(PieceKind::SpecialCounter) - before.piecesOf(PieceKind::SpecialCounter);
                    if (after.tips == before.tips) {
                        EXPECT_EQ(asked, 1) << "the question's counter is back, to be asked again";
                        return;
                    }
                    EXPECT_EQ(after.tips, before.tips + (rightly ? 12 : 2));
                    EXPECT_EQ(asked, 0);
                }};
}

/// Brings up a pop-on offer, and watches its video to the end.
void watchPopOnOffer(Game& game, PopOnOfferCode code) {
    game.waitUntil([] { return adPolicy().EstaListoVideoReward(); });
    _CanvasPopon.PopOnOfferPool(code);
    game.click("OkPopOnButton");
    game.waitUntil([&game] { return game.canClick("adClose"); });
    game.wait(11);
    game.click("adClose");
}

/// The pop-on offer's video, watched to its end. Its Counters come with the prize, or neither.
Row popOnOffer() {
    constexpr int counters = 15;
    return {.name = "PopOnOfferWatched",
            .config = fmt::format(R"({{"_POPONOFFER_COUNTERS_ADD": {}}})", counters),
            .act = [](Game& game) { watchPopOnOffer(game, PopOnOfferCode::AfterCascadeWalls); },
            .moments = {0, 1.0 / 60, 3.0 / 60, 0.1, 0.25, 0.5, 1, 2},
            .judge =
                [](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    if (after.counters != before.counters) {
                        EXPECT_EQ(after.counters, before.counters + counters);
                    }
                }};
}

void watchTheDoubleRewardVideo(Game& game) {
    game.click("dobleRewardButton");
    game.wait(7);
    game.click("adClose");
    game.waitUntil([&game] { return game.sees("Double reward!"); });
}

/// Closes the game and starts it on a day whose openers have not been seen yet, as far as the first of them.
void startANewDay(Game& game, const StoredValues& unseen, const std::function<bool()>& shown) {
    game.quit();
    game.save(unseen);
    game.boot();
    game.waitUntil(shown);
}

/// A wheel whose one row is all but certain. A start builds the tables afresh, so each run rigs its own.
struct RiggedWheel {
    PrizeWheel* (*wheel)();
    WheelRows* table;
    int row;

    PrizeWheel& operator*() const { return *wheel(); }
    const WheelRow& prize() const { return (*table)[size_t(row)]; }
    void rig() const {
        for (WheelRow& each : *table)
            each.peso = each.id == row ? 1'000'000 : 0;
    }
    /// False too before the game scene is built.
    bool takesASwipe() const {
        const PrizeWheel* built = wheel();
        return built && built->camera->active && built->b_canPlay && !built->spinnerSwipeado;
    }

    void swipe(Game& game) const {
        rig();
        const Vec2 at = game.target("wheel");
        game.player().press(at);
        game.player().move(at + Vec2(0.1f, 0.2f));
        game.player().release();
    }
    /// From the swipe, the tap that draws as soon as it may.
    void stop(Game& game) const {
        game.waitUntil([this] { return (**this).model().lineaSegmentadaBoton->active; });
        game.player().tap(game.target("wheel"));
    }
    /// Spins it if it has come back at a restart.
    void replay(Game& game) const {
        if (!takesASwipe())
            return;
        swipe(game);
        stop(game);
    }
};

const RiggedWheel dailyWheel{[]() -> PrizeWheel* { return _Dailyspinner.csc; }, &_Dailyspinner.dailySpinnerCounterTable,
                             2};
const RiggedWheel proWheel{[]() -> PrizeWheel* { return _Prospinner.csc; }, &_Prospinner.proSpinnerCounterTable, 0};
const RiggedWheel spinnerWheel{[]() -> PrizeWheel* { return Estatica._machine ? machine().spinnerSystem : nullptr; },
                               &_Spinner.spinnerCounterTable, 6};

/// How far into its visit the wheel goes before the close or the kill.
enum class Spun { Open, Swiped, Stopped };

void playTo(Spun spun, const RiggedWheel& wheel, Game& game) {
    if (spun == Spun::Open)
        return;
    wheel.swipe(game);
    if (spun == Spun::Stopped)
        wheel.stop(game);
}

/// The daily wheel of a day's first start. Its Counters come once, and the day is marked, whether the spin was made
/// before the close or the kill or on the wheel that the restart brings back.
Row dailyWheelRow(std::string name, Spun spun, std::vector<double> moments) {
    return {.name = std::move(name),
            .save = {{"tipsBank", 0}},
            .act =
                [spun](Game& game) {
                    startANewDay(game, {{std::string(keys::dailySpinnerDay), "d1m1"}},
                                 [] { return dailyWheel.takesASwipe(); });
                    playTo(spun, dailyWheel, game);
                },
            .moments = std::move(moments),
            .resume = [](Game& game) { dailyWheel.replay(game); },
            .judge =
                [](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    EXPECT_TRUE(isMarkedToday(keys::dailySpinnerDay));
                    EXPECT_EQ(after.counters, before.counters + dailyWheel.prize().experiencia)
                        << "one spin, paid once";
                }};
}

/// A pop-on offer whose prize is a spin of the daily wheel, watched to its end: the spin comes, on the wheel that opens
/// or on the one that the restart brings back, and pays once.
Row popOnOfferSpin() {
    return {.name = "PopOnOfferSpin",
            .config = R"({"_POPONOFFER_COUNTERS_ADD": 0})",
            .act =
                [](Game& game) {
                    watchPopOnOffer(game, PopOnOfferCode::ProSpinner);
                    // The wheel that the video paid for is up, and not yet spun.
                    game.waitUntil([] { return dailyWheel.takesASwipe(); });
                },
            .moments = {0, 1.0 / 60, 0.5, 2, 4},
            .resume = [](Game& game) { dailyWheel.replay(game); },
            .judge =
                [](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    EXPECT_EQ(after.counters, before.counters + dailyWheel.prize().experiencia)
                        << "the spin that the video paid for, once";
                }};
}

/// The pro spinner, from the games menu. Its Tips pay for the spin and its prize, or they are given back.
Row proWheelRow(std::string name, Spun spun, std::vector<double> moments) {
    return {.name = std::move(name),
            .save = {{"tipsBank", 2 * ProSpinner{}._PAY_PRO_SPINNER_COST}},
            .act =
                [spun](Game& game) {
                    game.click("gameCollectionButton");
                    game.click("proSpinnerButton");
                    game.click("proSpinnerPayToPlayButtonOK");
                    game.waitUntil([] { return proWheel.takesASwipe(); });
                    playTo(spun, proWheel, game);
                },
            .moments = std::move(moments),
            .judge =
                [](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    if (after.tips == before.tips) {
                        EXPECT_EQ(after.counters, before.counters);
                        return;
                    }
                    EXPECT_EQ(after.tips, before.tips - _Prospinner._PAY_PRO_SPINNER_COST);
                    EXPECT_EQ(after.counters, before.counters + proWheel.prize().experiencia);
                }};
}

/// The wheel that a Spinner counter opens. Its Tips come once, or the counter is back on the table to open it again.
Row spinnerRow(std::string name, Spun spun, std::vector<double> moments) {
    return {.name = std::move(name),
            .config = R"({"_SPIN_VIDEO_ADD_LIMIT": 0})",
            .act =
                [spun](Game& game) {
                    QuizPlayer::tipIntoTray(SpecialCounterKind::Spinner);
                    // As far as the frame that scores it.
                    game.waitUntil([] { return onTable()[SpecialCounterKind::Spinner] == 0; });
                    if (spun == Spun::Open)
                        return;
                    game.waitUntil([] { return spinnerWheel.takesASwipe(); });
                    playTo(spun, spinnerWheel, game);
                },
            .moments = std::move(moments),
            .resume = [](Game& game) { spinnerWheel.replay(game); },
            .judge =
                [](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    const int back = onTable()[SpecialCounterKind::Spinner];
                    const int spins = (after.tips - before.tips) / spinnerWheel.prize().experiencia;
                    EXPECT_EQ(after.tips, before.tips + spins * spinnerWheel.prize().experiencia);
                    EXPECT_EQ(back + spins, 1) << back << " counters back, " << spins << " spins paid";
                }};
}

/// A finished day's gift box, opened. The tasks were paid for with Tips, so its Counters must come.
Row giftBox() {
    const auto counters = [] {
        const std::vector<TaskGUI> week = builtInTasks();
        for (const int task : rowsOfDay(0))
            if (week[size_t(task)].rewardType == TaskPrize::Counters)
                return week[size_t(task)].cantidadReward;
        return 0;
    };
    return {.name = "GiftBoxOpened",
            .level = challengeUnlockLevel,
            .save = {{"actualChallengeDay", 1}, {"tipsBank", 10}},
            .act =
                [](Game& game) {
                    game.click("challengeMenuButton");
                    game.click("dailyChallengeButton");
                    game.waitUntil([&game] { return game.canClick("challengeBackButton"); });
                    game.wait(0.5);
                    for (int task = 0; task < tasksPerDay; ++task)
                        game.click("fastTrackButtons[" + std::to_string(task) + "]");
                    game.player().tap(game.target("giftBox"));
                },
            // The Counters set off 4.55 s after the tap, and land over the next second.
            .moments = {0, 2, 4.5, 4.6, 4.75, 5, 5.3, 6},
            .judge =
                [counters](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    EXPECT_EQ(after.counters, before.counters + counters());
                }};
}

/// Cards won together and shown in one presentation, as a piggy bank's are: the very cards that were drawn, once.
Row cardPack() {
    constexpr int cards = 3;
    const auto drawn = std::make_shared<std::map<int, int>>(); // copies before, by card code
    const auto copiesOf = [](int code) {
        const Carta& card = *_Cartas.cardOf(code);
        return card.cantidad + card.agregarCantidad;
    };
    return {.name = "CardPack",
            .act =
                [drawn, copiesOf](Game&) {
                    const std::vector<int> owed = _Cartas.oweCards(CardEvent::PIGGY, cards);
                    drawn->clear();
                    for (const int id : owed)
                        (*drawn)[_Owed.find(id)->detail] = copiesOf(_Owed.find(id)->detail);
                    for (const int id : owed)
                        ++(*drawn)[_Owed.find(id)->detail];
                    CardCollection::queueOwed(owed);
                },
            .moments = across(4),
            .judge =
                [drawn, copiesOf](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    // A kill before the frame of the draw has ended stores nothing of it.
                    if (after.cards == before.cards)
                        return;
                    EXPECT_EQ(after.cards, before.cards + cards);
                    for (const auto& [code, copies] : *drawn)
                        EXPECT_EQ(copiesOf(code), copies) << "card " << code;
                }};
}

/// What a purchase gives; read from the tables while the game runs, as they hold the remote values.
struct Goods {
    int counters = 0;
    int tips = 0;
    bool noAds = false;
};

/// A purchase from its screen, asked of the sandbox store. It is granted once, or not at all.
Row purchase(std::string name, std::function<void(Game&)> open, std::string accept, Goods (*goods)()) {
    return {.name = std::move(name),
            .act =
                [open, accept](Game& game) {
                    open(game);
                    game.pick(accept);
                    game.click("sandboxBuy");
                },
            .moments = {0, 0.5, 3},
            .judge =
                [goods](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    const bool granted =
                        after.counters != before.counters || after.tips != before.tips || Estatica.removeADS;
                    const int times = granted ? 1 : 0;
                    EXPECT_EQ(after.counters, before.counters + times * goods().counters);
                    EXPECT_EQ(after.tips, before.tips + times * goods().tips);
                    EXPECT_EQ(Estatica.removeADS, granted && goods().noAds);
                }};
}

void openTheKiosk(Game& game) {
    game.openShop();
    game.pick("currencyStoreButton");
}

/// The welcome offers come with a day's first start.
std::function<void(Game&)> welcome(std::string accept, StoredValues unseen) {
    unseen.emplace("welcomeOfferHoy", "d1m1");
    return [accept, unseen](Game& game) {
        startANewDay(game, unseen, [&game, &accept] { return game.canClick(accept); });
    };
}

std::vector<Row> purchaseRows() {
    std::vector<Row> rows;
    rows.push_back(purchase(
        "ShopDealBought", [](Game& game) { game.openShop(); }, "deals[0]",
        [] {
            return Goods{_Store.deals[0].counters, _Store.deals[0].tips};
        }));
    rows.push_back(purchase("KioskCountersBought", openTheKiosk, "productosCurrencyStore[0]",
                            [] { return Goods{.counters = _Currencystore.currencyItem1}; }));
    rows.push_back(purchase("KioskTipsBought", openTheKiosk, "productosCurrencyStore[3]",
                            [] { return Goods{.tips = _Currencystore.currencyItem4}; }));
    rows.push_back(purchase("KioskPackBought", openTheKiosk, "productosCurrencyStore[6]", [] {
        return Goods{_Currencystore.currencyItem7b, _Currencystore.currencyItem7a};
    }));
    rows.push_back(
        purchase("NoAdsBought", openTheKiosk, "productosCurrencyStore[7]", [] { return Goods{.noAds = true}; }));
    rows.push_back(purchase(
        "Sale1Bought", [](Game&) { canvas().OpenInterstitalSales1(); }, "botonAceptarInterestialSales1",
        [] {
            return Goods{_Interestialoffer.interestialOffer1a, _Interestialoffer.interestialOffer1b};
        }));
    rows.push_back(purchase(
        "Sale2Bought", [](Game&) { canvas().OpenInterstitalSales2(); }, "botonAceptarInterestialSales2",
        [] { return Goods{.tips = _Interestialoffer.interestialOffer2a}; }));
    Row first = purchase("Welcome1Bought", welcome("botonAceptarWelcomeOffer1", {}), "botonAceptarWelcomeOffer1",
                         [] { return Goods{.counters = _Welcomeoffer.welcomeOffer1a}; });
    first.config = R"({"_LEVEL_WELCOME_RULE": 1})";
    rows.push_back(std::move(first));
    rows.push_back(purchase("Welcome2Bought", welcome("botonAceptarWelcomeOffer2", {{"ofertasCompradasTotal", 1}}),
                            "botonAceptarWelcomeOffer2",
                            [] { return Goods{.counters = _Welcomeoffer.welcomeOffer2a}; }));
    return rows;
}

} // namespace

std::vector<Row> rewardRows() {
    std::vector<Row> rows;
    rows.push_back(levelUp("LevelUpWindowShowing", [](Game&) {}, 1, {0, 1.0 / 60, 0.5, 2, 4, 6}));
    rows.push_back(levelUp(
        "LevelUpContinued", [](Game& game) { game.click("levelUpPanelButton"); }, 1, across(4)));
    rows.push_back(levelUp("LevelUpDoubled", watchTheDoubleRewardVideo, 2, {0, 0.5, 2}));
    rows.push_back(levelUp(
        "LevelUpDoubledContinued",
        [](Game& game) {
            watchTheDoubleRewardVideo(game);
            game.click("levelUpPanelButton");
        },
        2, across(4)));
    rows.push_back(trophyLevelUp());
    rows.push_back(popOnOffer());
    rows.push_back(popOnOfferSpin());
    rows.push_back(question("QuestionAnsweredRightly", true));
    rows.push_back(question("QuestionAnsweredWrongly", false));
    rows.push_back(dailyWheelRow("DailyWheelOpen", Spun::Open, {0, 1.0 / 60, 0.5, 2}));
    rows.push_back(dailyWheelRow("DailyWheelSpinning", Spun::Swiped, {0, 1.0 / 60, 0.25, 1, 2}));
    rows.push_back(dailyWheelRow("DailyWheelStopped", Spun::Stopped, {0, 1.0 / 60, 0.25, 1, 3, 5.5, 6.5}));
    rows.push_back(proWheelRow("ProSpinnerPaid", Spun::Open, {0, 1.0 / 60, 0.25, 1, 3}));
    rows.push_back(proWheelRow("ProSpinnerSpinning", Spun::Swiped, {0, 1, 2}));
    rows.push_back(proWheelRow("ProSpinnerStopped", Spun::Stopped, {0, 1.0 / 60, 0.25, 1, 3, 5.5, 6.5}));
    rows.push_back(spinnerRow("SpinnerCounterScored", Spun::Open, across(4)));
    rows.push_back(spinnerRow("SpinnerStopped", Spun::Stopped, {0, 1.0 / 60, 0.25, 1, 4, 6.5, 8.5, 9.5}));
    rows.push_back(giftBox());
    rows.push_back(cardPack());
    for (Row& row : purchaseRows())
        rows.push_back(std::move(row));
    return rows;
}

} // namespace brinkfall::kill
