#include "game/claw/claw_game.h"
#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/table_layout.h"
#include "game/menus/claw_entry.h"
#include "game/piggy_banks/hammers.h"
#include "game/plinko/plinko_game.h"
#include "game/state/owed.h"
#include "game/state/parsing.h"
#include "game/state/tuning.h"
#include "journeys/kill/kill_rows.h"

namespace brinkfall::kill {
namespace {

constexpr int clawTries = 2;
constexpr int plinkoBalls = 3;
/// Every bucket pays this, and no video offers more balls.
constexpr int ballValue = 100;
const std::string config = fmt::format(R"({{"_COINS_CLAW_GAME": {0}, "_TOTAL_PACHINKO_TOKENS_DROP": {1},
    "DROPZONE_ADSVIEW": 0, "_BUCKET_0_VALUE": {2}, "_BUCKET_1_VALUE": {2}, "_BUCKET_2_VALUE": {2},
    "_BUCKET_3_VALUE": {2}}})",
                                       clawTries, plinkoBalls, ballValue);
const StoredValues clawPlayed{{"garraGamePrimeraVez", 1}};
const StoredValues clawLocked{{"garraGamePrimeraVez", 1}, {"SetCronometroGarra", "1000"}, {"tipsBank", 100}};

// What the tries and balls of one case came to, across its runs.
int triesPressed = 0;
int ballsDropped = 0;

GarraSystem& claw() {
    return *machine().garraSystem;
}
PlinkoSystem& plinko() {
    return *machine().plinkoSystem;
}

/// Holds the claw's button for a moment.
void hold(Game& game) {
    game.player().press(game.target("clawButton"));
    game.wait(0.3);
    game.player().release();
    game.wait(0.2);
}

/// From the claw at home: moves it a little up and along, and drops it.
void pressTry(Game& game) {
    game.waitUntil([] { return claw().faseGarre == ClawPhase::enSpawn; });
    ++triesPressed;
    hold(game);
    hold(game);
    game.player().tap(game.target("clawButton"));
}

/// Where the lit pins can never earn the double reward, and where any earns it.
constexpr int pinsNeverEnough = 1000;
constexpr int onePinEnough = 1;

/// Drops a ball on the board, which then asks so many lit pins for the double reward.
void dropBall(Game& game, int pinsNeeded = pinsNeverEnough) {
    plinko().cantidadPinesNecesarios = pinsNeeded;
    game.waitUntil([] { return plinko().b_canPlay && !plinko().b_fichaSoltada && plinko().plinkoFichasLeft > 0; });
    ++ballsDropped;
    game.player().tap(game.target("plinko"));
}

/// Each frame of a restart: plays on in a side game that the start resumed, and leaves it at its end.
void playOn(Game& game) {
    if (Estatica.b_pauseGamePorGarraGame && claw().faseGarre == ClawPhase::enSpawn)
        pressTry(game);
    else if (game.canClick("garraNotReadyPanelCancel"))
        game.click("garraNotReadyPanelCancel");
    else if (Estatica.b_pauseGamePorPachinko && plinko().b_canPlay && !plinko().b_fichaSoltada &&
             plinko().plinkoFichasLeft > 0)
        dropBall(game);
}

void openClaw(Game& game) {
    triesPressed = 0;
    game.click("gameCollectionButton");
    game.click("garraButton");
}

/// A claw game was spent, once: the lock is on, and each try was pressed once, or once more for a try that a close or
/// a kill cut short.
void judgeClaw(int tries) {
    EXPECT_FALSE(_CanvasGarra.b_garraListoParaJugar) << "the claw is ready for another free game";
    EXPECT_GE(triesPressed, tries);
    EXPECT_LE(triesPressed, tries + 1);
}

/// A plinko game was spent, once: each of its balls paid once.
void judgePlinko(const Books& before, const Books& after, int paidBefore) {
    const int paid = after.counters + after.tips - before.counters - before.tips - paidBefore;
    EXPECT_EQ(paid, plinkoBalls * ballValue);
    EXPECT_GE(ballsDropped, plinkoBalls);
}

std::vector<Row> clawRows() {
    std::vector<Row> rows;
    rows.push_back({.name = "ClawToItsLastTry",
                    .save = clawPlayed,
                    .config = config,
                    .act =
                        [](Game& game) {
                            openClaw(game);
                            for (int tried = 0; tried < clawTries; ++tried)
                                pressTry(game);
                        },
                    .moments = {0, 0.1, 1, 3, 5, 8, 12},
                    .resume = playOn,
                    .judge =
                        [](const Books&, const Books& after, Game&) {
                            EXPECT_EQ(after.owed, 0);
                            judgeClaw(clawTries);
                        }});
    rows.push_back({.name = "ClawMidTry",
                    .save = clawPlayed,
                    .config = config,
                    .act =
                        [](Game& game) {
                            openClaw(game);
                            pressTry(game);
                        },
                    .moments = {0, 3.0 / 60, 0.5, 1, 2, 4, 8},
                    .resume = playOn,
                    .judge = [](const Books&, const Books&, Game&) { judgeClaw(clawTries); }});
    rows.push_back({.name = "ClawWokenForTips",
                    .save = clawLocked,
                    .config = config,
                    .act =
                        [](Game& game) {
                            openClaw(game);
                            game.click("garraNotReadyPanelOk");
                        },
                    .moments = {0, 1.0 / 60, 6.0 / 60, 0.25, 0.5, 1, 2, 8},
                    .resume = playOn,
                    .judge =
                        [](const Books& before, const Books& after, Game&) {
                            if (after.tips == before.tips) {
                                EXPECT_EQ(triesPressed, 0);
                                return;
                            }
                            EXPECT_EQ(after.tips, before.tips - _Garra._CLAW_PAY_TO_UNLOCK_TIME);
                            judgeClaw(clawTries);
                        }});
    return rows;
}

/// Tips a Drop Zone special counter into the tray, which opens the board.
void tipDropZone(Game& game) {
    ballsDropped = 0;
    _Drop.SoltarSpecialCounter(_Levelup.row(SpecialCounterKind::DropZones), false,
                               table::tray.centre() + Vec3(0, 1, 0));
    game.waitUntil([] { return Estatica.b_pauseGamePorPachinko; });
}

int dropZoneCounters() {
    return _Levelup.row(SpecialCounterKind::DropZones).crt;
}

std::vector<Row> plinkoRows() {
    std::vector<Row> rows;
    rows.push_back({.name = "PlinkoItsIntro",
                    .config = config,
                    .act = tipDropZone,
                    .moments = {0, 1.0 / 60, 6.0 / 60, 0.5, 1, 2, 3},
                    .resume = playOn,
                    .judge = [](const Books& before, const Books& after, Game&) {
                        judgePlinko(before, after, dropZoneCounters());
                    }});
    rows.push_back({.name = "PlinkoAfterTheFirstBall",
                    .config = config,
                    .act =
                        [](Game& game) {
                            tipDropZone(game);
                            dropBall(game);
                        },
                    // The ball lands after about 4.4 s and pays at 5.9 s, and its coins fly for four seconds.
                    .moments = {0, 1, 4.5, 5.9, 6.1, 6.5, 8, 11},
                    .resume = playOn,
                    .judge = [](const Books& before, const Books& after,
                                Game&) { judgePlinko(before, after, dropZoneCounters()); }});
    return rows;
}

// A game whose every ball lights enough pins for the double reward, which must pay all that the game won, however
// often it is cut short; and whose video offer, declined, must pay it too.

const std::string offeringConfig = fmt::format(R"({{"_TOTAL_PACHINKO_TOKENS_DROP": {0}, "DROPZONE_ADSVIEW": 1,
    "_BUCKET_0_VALUE": {1}, "_BUCKET_1_VALUE": {1}, "_BUCKET_2_VALUE": {1}, "_BUCKET_3_VALUE": {1}}})",
                                               plinkoBalls, ballValue);

/// Whether a game that was cut short after a ball came back with the lit pins and the winnings of its balls.
bool boardChecked = false;

/// Each frame of a restart: plays on in a game that the start resumed, and declines its offer.
void playForTheDouble(Game& game) {
    if (!Estatica.b_pauseGamePorPachinko)
        return;
    plinko().cantidadPinesNecesarios = onePinEnough;
    if (!boardChecked && plinko().b_canPlay && plinko().plinkoFichasLeft < plinkoBalls) {
        boardChecked = true;
        const int used = plinkoBalls - plinko().plinkoFichasLeft;
        EXPECT_FALSE(plinko().pinesEncendidos.empty()) << "the lit pins";
        EXPECT_EQ(plinko().sumaGanadoCounter + plinko().sumaGanadoTips, used * ballValue) << "the winnings so far";
    }
    if (game.canClick("botonNegarPlinko"))
        game.click("botonNegarPlinko");
    else if (plinko().b_canPlay && !plinko().b_fichaSoltada && plinko().plinkoFichasLeft > 0)
        dropBall(game, onePinEnough);
}

void judgeTheDouble(const Books& before, const Books& after, Game&) {
    EXPECT_EQ(after.owed, 0);
    judgePlinko(before, after, dropZoneCounters() + plinkoBalls * ballValue);
}

std::vector<Row> plinkoDoubleRows() {
    std::vector<Row> rows;
    rows.push_back({.name = "PlinkoWithPinsLit",
                    .config = config,
                    .act =
                        [](Game& game) {
                            boardChecked = false;
                            tipDropZone(game);
                            dropBall(game, onePinEnough);
                        },
                    .moments = {0, 4.5, 5.9, 6.1, 6.5, 8, 11},
                    .resume = playForTheDouble,
                    .judge = judgeTheDouble});
    rows.push_back({.name = "PlinkoAtTheOffer",
                    .config = offeringConfig,
                    .act =
                        [](Game& game) {
                            boardChecked = false;
                            tipDropZone(game);
                            for (int ball = 0; ball < plinkoBalls; ++ball)
                                dropBall(game, onePinEnough);
                            game.waitUntil([&game] { return game.canClick("botonNegarPlinko"); });
                        },
                    // The offer's ring runs out after 5 s, and the double reward is paid 2.6 s later.
                    .moments = {0, 1.0 / 60, 0.5, 2, 4.9, 5.5, 7, 8, 12},
                    .resume = playForTheDouble,
                    .judge = judgeTheDouble});
    return rows;
}

/// Breaks open a piggy bank that the hammers just pay for, and judges its prize.
Row piggy(std::string name, PiggyKind kind, std::vector<double> moments,
          std::function<void(const Books& before, const Books& after)> prize, StoredValues more = {}) {
    const Hammers::PerColor& price = _Martillos.martillosMatrix[size_t(indexOf(kind))];
    StoredValues save = std::move(more);
    save.emplace("coloresMartillosDinamicos", commaList(price));
    const int returned = _Martillos.martillosPiggyRewardCantidad[size_t(indexOf(kind))];
    const int card = kind == PiggyKind::Standard ? 0 : 1;
    return {.name = std::move(name),
            .save = std::move(save),
            .config = config,
            .act =
                [kind](Game& game) {
                    triesPressed = ballsDropped = 0;
                    game.click("menuCollectionButton");
                    game.click("piggyBankButton");
                    game.click("chanchos[" + std::to_string(indexOf(kind)) + "]");
                },
            .moments = std::move(moments),
            .resume = playOn,
            .judge =
                [returned, card, prize](const Books& before, const Books& after, Game&) {
                    EXPECT_EQ(after.owed, 0);
                    if (after.allHammers() == before.allHammers()) {
                        EXPECT_EQ(after.cards, before.cards);
                        return;
                    }
                    EXPECT_EQ(after.allHammers(), returned) << "what the piggy bank gave back";
                    EXPECT_EQ(after.cards, before.cards + card);
                    prize(before, after);
                }};
}

std::vector<Row> piggyRows() {
    // The piggy bank breaks at 3.4 s, and the panel comes back at 8.6 s, or the side game opens after 8.8 or 9.6 s.
    const std::vector<double> smash = {0, 3.0 / 60, 0.5, 2, 3.5, 4.5, 9, 12};
    std::vector<Row> rows;
    rows.push_back(piggy("StandardPiggy", PiggyKind::Standard, smash,
                         [](const Books& before, const Books& after) { EXPECT_EQ(after.charms, before.charms + 1); }));
    rows.push_back(piggy("BoosterPiggy", PiggyKind::Booster, smash, [](const Books& before, const Books& after) {
        int more = 0;
        for (size_t kind = 0; kind < before.boosters.size(); ++kind)
            more += after.boosters[kind] - before.boosters[kind];
        EXPECT_EQ(more, 1);
    }));
    rows.push_back(piggy("CharmingPiggy", PiggyKind::Charming, smash,
                         [](const Books& before, const Books& after) { EXPECT_EQ(after.charms, before.charms + 1); }));
    rows.push_back(piggy("DropZonePiggy", PiggyKind::DropZone, smash,
                         [](const Books& before, const Books& after) { judgePlinko(before, after, 0); }));
    rows.push_back(piggy(
        "LuckyPiggyWithTheClawLocked", PiggyKind::Lucky, {0, 3.0 / 60, 1, 3.5, 6, 9, 10, 12},
        [](const Books&, const Books&) { judgeClaw(clawTries); }, clawLocked));
    return rows;
}

} // namespace

std::vector<Row> sideGameRows() {
    std::vector<Row> rows;
    for (auto* rowsOf : {clawRows, plinkoRows, plinkoDoubleRows, piggyRows})
        for (Row& row : rowsOf())
            rows.push_back(std::move(row));
    return rows;
}

} // namespace brinkfall::kill
