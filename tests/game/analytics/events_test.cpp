/*
 * Compares analytics events with the lines that reach analytics.jsonl, including the order of
 * their parameters. The fixture gives the game's values distinct numbers, and a test raises an
 * event through _Firebaseevento, flushes the analytics, reads the file and empties it for the next
 * step. Keys that the catalogue does not know go to a replaceable handler, which a helper swaps
 * for one that collects them.
 */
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
        // With lvl at 4, an event that shows Level=5 reports the level plus one and one that shows
        // Level=4 the field itself. Likewise XP=160 comes from this exp, and XP=44 from
        // GLOBAL_EXP.
        machine().actualLevel = {.lvl = 4, .exp = 160};
        _Bank.counterBank = 11;
        _Bank.tipsBank = 22;
        Estatica.GLOBAL_TOTAL_DROPED = 33;
        Estatica.GLOBAL_EXP = 44;
        // Throws away what starting the game has sent, so that a test's first read holds just its
        // own events.
        sent();
    }

    /// What reached the file since the last call, as "Name: parameter=value ...".
    std::string sent() {
        // The flush has to precede the read, or events still held back would turn up in a later
        // call.
        platform().analytics->flush();
        std::istringstream lines(folder.read("analytics.jsonl"));
        folder.write("analytics.jsonl", "");
        std::string text;
        for (std::string line; std::getline(lines, line);) {
            // ordered_json keeps the parameters as they stand in the file. Plain json would sort
            // them by name and hide a change of order.
            const auto event = nlohmann::ordered_json::parse(line);
            text += event["name"].get<std::string>() + ":";
            for (const auto& [name, value] : event["params"].items())
                text += " " + name + "=" + value.dump();
        }
        // dump leaves strings quoted and numbers bare, so a number sent as text would show. Single
        // quotes keep the expected texts free of escapes.
        std::ranges::replace(text, '"', '\'');
        return text;
    }

    template <class... Info>
    std::string send(std::string_view key, const Info&... info) {
        // The argument is passed on in its own type, because the same key can be known alone and
        // unknown with a text, a number or a TaskGUI.
        _Firebaseevento.Evento(key, info...);
        return sent();
    }
};

TEST_F(EventsTest, AnEventRaisedBeforeTheGateOpensIsNeverSent) {
    // Events raised while the gate is closed are dropped, not queued: after it opens, the file
    // holds Flow_12 and no trace of Flow_11.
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
    // A flow key serves as the event's name and as its one parameter, and the space in it is kept.
    EXPECT_EQ(send("Flow_removeADS True"), "Flow_removeADS True: Flow='Flow_removeADS True'");
}

/// Collects the keys that the catalogue does not know, in place of failing on them.
struct UnknownKeys {
    // Installs the collecting handler and remembers the former one, which the destructor puts back
    // even when a test ends early. The handler is a plain function pointer, so the lambda can
    // capture nothing and writes to a static string instead.
    UnknownKeys() : kept(std::exchange(EventCatalogue::onUnknownKey, [](std::string_view key) { heard += key; })) {}
    ~UnknownKeys() { EventCatalogue::onUnknownKey = kept; }
    // Empties the text as it returns it, so that keys heard in one step do not count in the next.
    // The text is shared by all objects of this type and outlives them, so a test has to take what
    // it has provoked.
    static std::string take() { return std::exchange(heard, {}); }

    void (*kept)(std::string_view);
    static inline std::string heard;
};

TEST_F(EventsTest, AKeyWithAnArgumentPicksItsEventAndAnUnknownOneSendsNothing) {
    const UnknownKeys unknown;
    // An empty key with a text stands for a screen view, and the text becomes its Screen
    // parameter.
    EXPECT_EQ(send("", "Shop"), "ScreenView: Screen='Shop' Counters=11 Tips=22 XP=44 Score=33");
    EXPECT_EQ(send("UnlockAchievement_C", "C1"),
              "UnlockAchievement: Achivement Unlock='full set of charm 1 is "
              "collected' AchievementId='C1' Level=4 Counters=11 Tips=22 Score=33 XP=44");
    EXPECT_EQ(send("DailyChallComplete", -1), "DailyChallComplete: Level=4 Counters=11 Tips=22 XP=44 Score=33 Day=-1");
    EXPECT_EQ(send("EarnVirtualCurrency", 7), "EarnVirtualCurrency: VirtualCurrencyName='Counter' Value=7 "
                                              "SendDescription='Player wins 7 counters in Daily Spinner' Score=33");
    TaskGUI task;
    // Task 2 of day 5 becomes the id T2D5 and is also spelled out in the description. The Level=5
    // in the same line is the player's level plus one, not the day.
    task.taskNumber = 2;
    task.day = 5;
    EXPECT_EQ(send("UnlockAchievement_B", task),
              "UnlockAchievement: SendDescription='when buy daily challenge task 2, day 5 is completed' "
              "AchievementId='T2D5' Level=5 Counters=11 Tips=22 Score=33 XP=44");

    // This key is known for a task but yields no event, so both the file and the list of unknown
    // keys stay empty.
    EXPECT_EQ(send("UnlockAchievement_D", task), "");
    EXPECT_EQ(unknown.take(), "");

    // A wrong kind of argument makes a key unknown, even LevelUp, which is sent when it comes
    // alone. Such calls send nothing and reach the handler once each, so the three keys run
    // together in the text taken below.
    EXPECT_EQ(send("ScreenView", 1), "");
    EXPECT_EQ(send("LevelUp", "text"), "");
    EXPECT_EQ(send("LevelUp", task), "");
    EXPECT_EQ(unknown.take(), "ScreenViewLevelUpLevelUp");
}

TEST_F(EventsTest, AKeyAloneThatIsNoFlowsTraceIsHeardOfButStillSentAsOne) {
    const UnknownKeys unknown;
    // A flow key passes quietly in this spelling too, whereas the misspelt TutorialBegun is both
    // sent as a flow and handed to the handler.
    EXPECT_EQ(send("FLOW_HideCanvas"), "FLOW_HideCanvas: Flow='FLOW_HideCanvas'");
    EXPECT_EQ(unknown.take(), "");
    EXPECT_EQ(send("TutorialBegun"), "TutorialBegun: Flow='TutorialBegun'");
    EXPECT_EQ(unknown.take(), "TutorialBegun");
}

TEST_F(EventsTest, TheBuildersReportTheHammersAndTheSevenBoosters) {
    // Four different counts show which array element goes to which colour: green, blue, pink and
    // yellow, in that order.
    _Martillos.coloresMartillosDinamico = {1, 2, 3, 4};
    _Firebaseevento.EventoOpenPiggyBank("Lucky", "Tips");
    EXPECT_EQ(sent(), "OpenPiggyBank: XP=44 Score=33 piggy='Lucky' green=1 blue=2 pink=3 yellow=4 reward='Tips' "
                      "SendDescription='When the player visit the piggy bank'");
    // The boosters all stand at zero here, so this step compares their names and their order.
    _Firebaseevento.EventoVisitBoostMenu();
    EXPECT_EQ(sent(), "VisitBoostMenu: XP=44 Score=33 SurgeCounter=0 Walls=0 Cascade=0 RareCharm=0 Bouncer=0 "
                      "Bulldozer=0 BulldozerWalls=0 SendDescription='When the player visit the booster menu'");
}

// raise is a plain function pointer, so lambdas without captures can stand in a constexpr table.
// The line is held without its newline, which the test adds.
struct WireCase {
    void (*raise)();
    std::string_view line;
};

/// The events that features once built by hand, as the file holds them: name, parameters and their order.
constexpr WireCase builtEvents[] = {
    {[] { _Firebaseevento.Evento(events::happyPoint, "BigTip"); },
     R"({"name":"HappyPoint","params":{"Type":"BigTip","Score":33,"XP":44}})"},
    {[] { _Firebaseevento.EventoSelectPack("when the Starter is selected (before purchase actually made) "); },
     R"({"name":"SelectContent","params":{"ContentType":"IapPack","SendDescription":"when the Starter is selected )"
     R"((before purchase actually made) ","Score":33,"XP":44}})"},
    {[] { _Firebaseevento.EventoWelcomeOffer("Welcome 1", "W1"); },
     R"({"name":"PresentOffer","params":{"ItemName":"Welcome 1","ItemId":"W1","ItemCategory":"WelcomeOffer"}})"},
    {[] { _Firebaseevento.EventoEarnInGame(currency_names::tipInGames, 3, "player wins tips in QOTD"); },
     R"({"name":"EarnVirtualCurrency","params":{"VirtualCurrencyName":"TIP","Value":3,)"
     R"("SendDescription":"player wins tips in QOTD","Score":33,"XP":44}})"},
    {[] { _Firebaseevento.EventoEarnInGame(currency_names::counter, 40, "PLINKO"); },
     R"({"name":"EarnVirtualCurrency","params":{"VirtualCurrencyName":"Counter","Value":40,)"
     R"("SendDescription":"PLINKO","Score":33,"XP":44}})"},
    {[] { _Firebaseevento.EventoShowShare(); }, R"({"name":"ShowShare","params":{"Level":5,"Score":33,"XP":44}})"},
    {[] { _Firebaseevento.EventoSelectShare(); }, R"({"name":"SelectShare","params":{"Level":5,"Score":33,"XP":44}})"},
    {[] { _Firebaseevento.EventoBuyRemoveAds(); },
     R"({"name":"buy_removeAds","params":{"SendDescription":"Buy removeAds"}})"},
    {[] { _Firebaseevento.EventoSpend("", 15, "Walls"); },
     R"({"name":"SpendVirtualCurrency","params":{"VirtualCurrencyName":"Tip","Value":15,"ItemName":"Walls",)"
     R"("Score":33}})"},
    {[] { _Firebaseevento.EventoBuyBoost("Walls", 15); },
     R"({"name":"UseBoost","params":{"VirtualCurrencyName":"Tip","BoostType":"Walls","Cost":15,)"
     R"("SendDescription":"when a player uses a boost","Score":33}})"},
    {[] { _Firebaseevento.EventoSellCharm("Ruby", 2, 25); },
     R"({"name":"EarnVirtualCurrency","params":{"VirtualCurrencyName":"Counter","Value":25,)"
     R"("SendDescription":"Sell Charm","CharmName":"Ruby","CharmColor":2,"Score":33}})"},
    {[] { _Firebaseevento.EventoAdClick(3, "banner"); },
     R"({"name":"ClickTracked","params":{"type":3,"adUnit":"banner","adUnitName":"banner","Currency":"banner"}})"},
    {[] { _Firebaseevento.EventoAdError("rewardAd", "load", "no fill"); },
     R"({"name":"adError","params":{"adUnit":"rewardAd","error":"no fill","action":"load"}})"},
};

TEST_F(EventsTest, TheBuildersOfFeaturesSendTheirEventsByteForByte) {
    for (const WireCase& event : builtEvents) {
        event.raise();
        platform().analytics->flush();
        // Compares the raw file, because sent parses and rewrites the lines and would hide a
        // change in spacing or escaping. Emptying the file afterwards leaves the next case with
        // one line of its own.
        EXPECT_EQ(folder.read("analytics.jsonl"), std::string(event.line) + '\n');
        folder.write("analytics.jsonl", "");
    }
}

} // namespace
} // namespace brinkfall
