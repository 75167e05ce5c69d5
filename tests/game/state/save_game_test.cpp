/*
 * Checks that progress returns after a restart, that damaged values are replaced one by one, and
 * that saving at the wrong moment does no harm. The tests write a save, run the game and compare
 * its globals or the stored values. Timing matters: the machine exists before the save has been
 * loaded, and two tests act in exactly that gap.
 */
#include "game/challenge/challenge.h"
#include "game/charms/charms.h"
#include "game/machine/machine_script.h"
#include "game/state/bank.h"
#include "game/state/services.h"
#include "platform/preferences.h"
#include "support/captured_warnings.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using SaveGame = Journey;

TEST_F(SaveGame, ProgressSurvivesARestart) {
    saveVeteran(1);
    start();
    _Bank.counterBank = 123;
    _Bank.tipsBank = 7;
    machine().totalExp = 17;
    Estatica.GLOBAL_TIPPED_MARTILLOS = 4;
    _Challenge.todaySpinTimes = 2;
    _Challenge.listaTasks[4].status = true;
    _Charm.actualCharmsLevel[0] = {.id = 1, .level = 2, .color = {2, 5, 3, 2}};
    Estatica.GetAchievementStatus(3)->exp = 9;
    Estatica.GetFamiliaStat(5)->vecesMostradoFamiliaCompleta = 1;
    quit();
    // An entry holds the level and then the four colour counts, so level 2 with 2, 5, 3, 2 becomes
    // "2,2-5-3-2". The id is not written; the position in the list stands for it.
    EXPECT_THAT(std::get<std::string>(*saved("charmsbank")), StartsWith("2,2-5-3-2;0,0-0-0-0;"));

    boot();
    // Values are compared as soon as loading is done, before the running game has much chance to
    // change them.
    waitUntil([] { return Estatica.b_YaCargoPlayerPrefs; });
    EXPECT_EQ(_Bank.counterBank, 123);
    EXPECT_EQ(_Bank.tipsBank, 7);
    EXPECT_EQ(machine().actualLevel, (LevelTable{1, 40}));
    EXPECT_EQ(machine().totalExp, 17);
    EXPECT_EQ(Estatica.GLOBAL_TIPPED_MARTILLOS, 4);
    EXPECT_EQ(_Challenge.todaySpinTimes, 2);
    EXPECT_TRUE(_Challenge.listaTasks[4].status);
    EXPECT_THAT(_Charm.actualCharmsLevel[0].color, ElementsAre(2, 5, 3, 2));
    EXPECT_EQ(Estatica.GetAchievementStatus(3)->exp, 9);
    EXPECT_EQ(Estatica.GetFamiliaStat(5)->vecesMostradoFamiliaCompleta, 1);
}

TEST_F(SaveGame, ADamagedValueCostsOnlyItselfAndIsNamed) {
    // Each entry is damaged in its own way: out of range, wrong type, broken JSON or an incomplete
    // list. Every key must appear in the log.
    const StoredValues damaged{
        {"actualLevel", 2'000'000'000},
        {"counterBank", "plenty"},
        {"totalExp", -1},
        {"indexFranja2", 7},
        {"charmsbank", "1,1-1-1-1;oops;0,1-2-3;0,0-0-0-6"},
        {"statusAchievements", R"({"Items":[{"id":2,"level":3,"exp":1},{"id":4,"level":-5},{"id":99}]})"},
        {"statusFamiliaCompletaCharmVariable", "{"},
        {"statusChallenge", R"({"Items":[]})"},
        {"StatusEstaticaGuardada", R"({"Items":[{"day":1}]})"},
        {"fechaIni", "yesterday"},
        // Judged at the start although the game reads little or nothing of them there.
        {"hyperbid", "}{"},
        {"JUEGO_CARGADO_PRIMERA_VEZ", ""},
        {"UpdateActualizacionV8", 1e300},
        {"b_fixCarta699Septiembre", -1},
        {"SpinnerVideosDayCantidad", "many"},
        {"QV_VL_AppVersion", "}{|;,&"},
    };
    saveVeteran(0, damaged);
    // A sound value among the damaged ones, which has to come through untouched.
    save({{"tipsBank", 8}});
    CapturedWarnings warnings;
    start();

    const std::string log = warnings.take();
    for (const auto& [key, value] : damaged)
        EXPECT_THAT(log, HasSubstr(key));
    EXPECT_EQ(state().level, 0);
    EXPECT_EQ(state().counters, _Bank.SIMULATION_START_COUNTERS);
    EXPECT_EQ(state().tips, 8);
    EXPECT_EQ(machine().indexFranja2, 1);
    EXPECT_EQ(_Charm.actualCharmsLevel[0].level, 1);
    // Bad entries keep their place in the list. The third has only three colours and falls back to
    // zeros, while the fourth is still read as the fourth and keeps its 6.
    EXPECT_THAT(_Charm.actualCharmsLevel[2].color, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(_Charm.actualCharmsLevel[3].color, ElementsAre(0, 0, 0, 6));
    // The unknown id 99 adds no entry. Id 2 keeps its level 3, and the negative level of id 4
    // becomes 1.
    EXPECT_EQ(Estatica.achievementStatus.size(), 10u);
    EXPECT_EQ(Estatica.GetAchievementStatus(2)->level, 3);
    EXPECT_EQ(Estatica.GetAchievementStatus(4)->level, 1);
    EXPECT_EQ(_Challenge.listaTasks, builtInTasks());
    EXPECT_EQ(_Challenge._LISTA_TASK_ESTATICA, builtInTasks());
}

TEST_F(SaveGame, SavingDuringTheStartDoesNotOverwriteWhatIsNotLoadedYet) {
    saveVeteran(0, {{"counterBank", 77}, {"actualCountShake", 27.0}});
    boot();
    waitUntil([] { return Estatica._machine; });
    // At this point the game still holds its starting values. Writing them out would replace the
    // stored 77 counters before they were read.
    machine().SaveGame();
    waitUntil([] { return Estatica.b_YaCargoPlayerPrefs; });
    machine().SaveGame();
    waitUntilFree();
    EXPECT_EQ(state().counters, 77);
    EXPECT_EQ(machine().actualCountShake, 27);
}

TEST_F(SaveGame, WithSavingOffTheSaveIsLeftAlone) {
    saveVeteran(0, {{"counterBank", 77}});
    boot();
    waitUntil([] { return Estatica._machine; });
    // Has to be set between the creation of the machine and the loading, because the switch stops
    // reading as well as writing.
    machine().savingEnabled = false;
    waitUntilFree();
    EXPECT_EQ(state().counters, Bank{}.counterBank) << "nothing is loaded, so the bank keeps what it starts with";
    quit();
    // quit() must not store the starting balance over the 77 in the save.
    EXPECT_EQ(saved("counterBank"), StoredValue(77));
}

} // namespace
} // namespace brinkfall
