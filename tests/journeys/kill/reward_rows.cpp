#include "journeys/kill/kill_rows.h"

#include "game/ads/ad_policy.h"
#include "game/levels/level_rewards.h"
#include "game/machine/coin_script.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/offers/pop_on_offer.h"
#include "game/state/estatica.h"
#include "game/state/progress.h"
#include "game/trophies/achievements.h"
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

/// The pop-on offer's video, watched to its end. Its Counters come with the prize, or neither.
Row popOnOffer() {
    constexpr int counters = 15;
    return {.name = "PopOnOfferWatched",
            .config = fmt::format(R"({{"_POPONOFFER_COUNTERS_ADD": {}}})", counters),
            .act =
                [](Game& game) {
                    game.waitUntil([] { return adPolicy().EstaListoVideoReward(); });
                    _CanvasPopon.PopOnOfferPool(PopOnOfferCode::AfterCascadeWalls);
                    game.click("OkPopOnButton");
                    game.waitUntil([&game] { return game.canClick("adClose"); });
                    game.wait(11);
                    game.click("adClose");
                },
            .moments = {0, 1.0 / 60, 3.0 / 60, 0.1, 0.25, 0.5, 1, 2},
            .judge =
                [](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    if (after.counters != before.counters)
                        EXPECT_EQ(after.counters, before.counters + counters);
                }};
}

void watchTheDoubleRewardVideo(Game& game) {
    game.click("dobleRewardButton");
    game.wait(7);
    game.click("adClose");
    game.waitUntil([&game] { return game.sees("Double reward!"); });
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
    rows.push_back(question("QuestionAnsweredRightly", true));
    rows.push_back(question("QuestionAnsweredWrongly", false));
    return rows;
}

} // namespace brinkfall::kill
