#include "game/analytics/events.h"

#include "game/challenge/challenge.h"
#include "game/machine/machine_script.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/services.h"
#include "platform/platform.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

struct EventsTest : Journey {
    /// Every value source gets a number of its own, so that two mixed up show.
    void SetUp() override {
        start();
        machine().actualLevel = {.lvl = 4, .exp = 160};
        _Bank.counterBank = 11;
        _Bank.tipsBank = 22;
        Estatica.GLOBAL_TOTAL_DROPED = 33;
        Estatica.GLOBAL_EXP = 44;
        sent();
    }

    /// What reached the file since the last call, as "Name: parameter=value ...".
    std::string sent() {
        platform().analytics->flush();
        std::istringstream lines(folder.read("analytics.jsonl"));
        folder.write("analytics.jsonl", "");
        std::string text;
        for (std::string line; std::getline(lines, line);) {
            const auto event = nlohmann::ordered_json::parse(line);
            text += event["name"].get<std::string>() + ":";
            for (const auto& [name, value] : event["params"].items())
                text += " " + name + "=" + value.dump();
        }
        std::ranges::replace(text, '"', '\'');
        return text;
    }

    template <class... Info>
    std::string send(std::string_view key, const Info&... info) {
        _Firebaseevento.Evento(key, info...);
        return sent();
    }
};

TEST_F(EventsTest, AnEventRaisedBeforeTheGateOpensIsNeverSent) {
    Estatica.firebaseReady = false;
    _Firebaseevento.Evento("Flow_11");
    Estatica.firebaseReady = true;
    EXPECT_EQ(send("Flow_12"), "Flow_12: Flow='Flow_12'");
}

TEST_F(EventsTest, AKeyAlonePicksItsParametersInOrder) {
    EXPECT_EQ(send("TutorialBegin"),
              "TutorialBegin: SendDescription='when tutorial is begun' Level=5 Counters=11 Tips=22 Score=33 XP=44");
    EXPECT_EQ(send("LevelUp"), "LevelUp: Level=5 SendDescription='when player level up' Counters=11 Tips=22 Score=33");
    EXPECT_EQ(send("OutOfTips"), "OutOfTips: Level=4 Counters=11 Tips=22 XP=44 Score=33");
    EXPECT_EQ(send("RejectOutATT"), "RejectOutATT: Score=33 Counters=11 Tips=22 XP=160 Level=5");
    EXPECT_EQ(send("AdmobEndPreLoadingBanner"), "AdmobEndPreLoadingBanner: Init='ending'");
    EXPECT_EQ(send("Flow_removeADS True"), "Flow_removeADS True: Flow='Flow_removeADS True'");
}

TEST_F(EventsTest, AKeyWithAnArgumentPicksItsEventAndAnUnknownOneSendsNothing) {
    EXPECT_EQ(send("", "Shop"), "ScreenView: Screen='Shop' Counters=11 Tips=22 XP=44 Score=33");
    EXPECT_EQ(send("UnlockAchievement_C", "C1"),
              "UnlockAchievement: Achivement Unlock='full set of charm 1 is "
              "collected' AchievementId='C1' Level=4 Counters=11 Tips=22 Score=33 XP=44");
    EXPECT_EQ(send("DailyChallComplete", -1), "DailyChallComplete: Level=4 Counters=11 Tips=22 XP=44 Score=33 Day=-1");
    EXPECT_EQ(send("EarnVirtualCurrency", 7), "EarnVirtualCurrency: VirtualCurrencyName='Counter' Value=7 "
                                              "SendDescription='Player wins 7 counters in Daily Spinner' Score=33");
    TaskGUI task;
    task.taskNumber = 2;
    task.day = 5;
    EXPECT_EQ(send("UnlockAchievement_B", task),
              "UnlockAchievement: SendDescription='when buy daily challenge task 2, day 5 is completed' "
              "AchievementId='T2D5' Level=5 Counters=11 Tips=22 Score=33 XP=44");

    EXPECT_EQ(send("ScreenView", 1), "");
    EXPECT_EQ(send("LevelUp", "text"), "");
    EXPECT_EQ(send("LevelUp", task), "");
}

TEST_F(EventsTest, TheBuildersReportTheHammersAndTheSevenBoosters) {
    _Martillos.coloresMartillosDinamico = {1, 2, 3, 4};
    _Firebaseevento.EventoOpenPiggyBank("Lucky", "Tips");
    EXPECT_EQ(sent(), "OpenPiggyBank: XP=44 Score=33 piggy='Lucky' green=1 blue=2 pink=3 yellow=4 reward='Tips' "
                      "SendDescription='When the player visit the piggy bank'");
    _Firebaseevento.EventoVisitBoostMenu();
    EXPECT_EQ(sent(), "VisitBoostMenu: XP=44 Score=33 SurgeCounter=0 Walls=0 Cascade=0 RareCharm=0 Bouncer=0 "
                      "Bulldozer=0 BulldozerWalls=0 SendDescription='When the player visit the booster menu'");
}

} // namespace
} // namespace brinkfall
