/*
 * Starts the game with different sources of remote values and checks the gate that holds back the
 * machine until they have arrived, failed or run out of time. A test sets up its source, boots,
 * waits for the scene and then for the hand-over, and reads the tuning modules to see which values
 * were applied. The source must normally be in place before the boot, since the gate begins its
 * work as the scene starts. Later tests cover the refresh during play, the downloaded file with
 * its cached copy, and the output that restores the defaults.
 */
#include "game/config/startup_gate.h"

#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/shop/store_tables.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "platform/platform.h"
#include "support/captured_warnings.h"
#include "support/journey.h"
#include "support/loopback_server.h"

namespace brinkfall {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Reports a missing dependency and then fails the test if the gate goes on to install, set
// defaults or fetch. It thus proves that the gate gives up right after the check.
struct MissingService : RemoteConfig {
    void checkDependencies(std::function<void(const std::optional<std::string>&)> done) override { done("Missing"); }
    void requestInstallation(std::function<void(const Installation&)>) override { ADD_FAILURE(); }
    void setDefaults(RemoteValues) override { ADD_FAILURE(); }
    void fetch(std::function<void(bool)>) override { ADD_FAILURE(); }
    std::int64_t lastFetchMs() const override { return 0; }
    bool activate() override { return false; }
    bool holds(std::string_view) const override { return false; }
    std::optional<std::string> value(std::string_view) const override { return {}; }
};

struct StartupGateTest : Journey {
    void setAddress(const std::string& setting, const LoopbackServer& server) {
        // The file is written with this one setting only, so a second call does not add to the
        // first.
        folder.write("settings.json", nlohmann::json{{setting, server.url()}}.dump());
    }
    void waitForScene() {
        waitUntil([] { return Estatica._machine != nullptr; });
    }
    void waitForHandOver(double limitSeconds = 30) {
        // The machine pointer is tested first because it stays null until the scene exists. The
        // flag behind it marks the hand-over.
        waitUntil([] { return Estatica._machine && machine().playerPrefCargados; }, limitSeconds);
    }
    void passGate() {
        boot();
        waitForHandOver();
    }

    /// Enough for one poll and the hand-over, and far from the time-out.
    static constexpr double atOnce = 0.2;
    CapturedWarnings warnings;
};

TEST_F(StartupGateTest, WithNothingConfiguredItOpensAtOnceAndCountsTheStart) {
    for (const int session : {1, 2}) {
        boot();
        waitForScene();
        EXPECT_TRUE(sees("42%"));
        waitForHandOver(atOnce);
        quit();
        EXPECT_EQ(saved("session_counter"), StoredValue(session));
        EXPECT_EQ(saved("firebaseSetVars"), StoredValue(0));
    }
}

TEST_F(StartupGateTest, TheLoadingMusicFollowsItsSetting) {
    boot();
    waitForScene();
    EXPECT_TRUE(machine().musicSystem.isPlaying());
    quit();
    // The setting is saved between two sessions, so the second one finds it at its start.
    save({{"MusicOn", 0}});
    boot();
    waitForScene();
    EXPECT_FALSE(machine().musicSystem.isPlaying());
}

TEST_F(StartupGateTest, ValuesAreAppliedBeforeTheMachineLoadsAndABadOneCostsOnlyItself) {
    configure(R"({"_START_COUNTERS":200, "_COIN_MASS":"heavy", "_TOTAL_LIMIT_DROP":2.5, "_PUSHER_VELOCITY":3,
                  "_TIPS_SECOND_CURRENCY":4294967299, "_BANNER_ACTIVE":1, "_coin_scale":2,
                  "_SHOPBOOSTER_WALL5":20, "_SHOPBOOSTER_CHARM2":18, "_SHOPBOOSTER_CHARM5":20})");
    start();
    EXPECT_EQ(state().counters, 200);
    // 4294967299 is 2^32 + 3, and 3 is what remains of it in 32 bits.
    EXPECT_EQ(state().tips, 3);
    EXPECT_EQ(_Dozer._PUSHER_VELOCITY, 3);
    EXPECT_TRUE(Estatica.bannerActivateFromFirebase);
    EXPECT_EQ(_Store.boosters[1].precio, 20) << "the default of the price's other key must not undo it";
    EXPECT_EQ(_Store.boosters[10].precio, 18) << "the key that is registered later wins";

    // Keys are case-sensitive, so _coin_scale reaches nothing. The text and the fraction offered
    // for a whole number are refused with a warning, and the other values still apply.
    EXPECT_EQ(_Gameplay._COIN_SCALE, GameplayTuning{}._COIN_SCALE);
    EXPECT_EQ(_Gameplay._COIN_MASS, GameplayTuning{}._COIN_MASS);
    EXPECT_EQ(_Gameplay._TOTAL_LIMIT_DROP, GameplayTuning{}._TOTAL_LIMIT_DROP);
    EXPECT_THAT(warnings.take(), AllOf(HasSubstr("_COIN_MASS"), HasSubstr("_TOTAL_LIMIT_DROP")));
}

TEST_F(StartupGateTest, AFailedFetchStepsTheLoaderUntilTheTimeOut) {
    LoopbackServer server;
    server.answer("<html>");
    setAddress("remoteConfigUrl", server);
    boot();
    waitForScene();
    wait(1.5);
    EXPECT_TRUE(sees("46%"));
    wait(3);
    EXPECT_TRUE(sees("49%"));
    // The waits now add up to 9.9 seconds, just short of the ten-second time-out. The gate must
    // still be shut here and open within the next moments.
    wait(5.4);
    EXPECT_TRUE(sees("51%"));
    EXPECT_FALSE(Estatica.firebaseReady);
    waitForHandOver(0.2 + atOnce);
}

TEST_F(StartupGateTest, AServerThatAnswersIsInTimeAndALateOneIsAppliedAfterTheGateOpened) {
    LoopbackServer server;
    setAddress("remoteConfigUrl", server);
    boot();
    waitForScene();
    // The server has no answer yet, so the shortened time-out opens the gate on the built-in
    // values. The reply given afterwards must still reach the running game.
    machine().fireTarvo->timeOut = 0.2f;
    waitForHandOver();
    EXPECT_EQ(_Gameplay._COIN_MASS, GameplayTuning{}._COIN_MASS);
    server.answer(R"({"_COIN_MASS":3})");
    waitUntil([] { return _Gameplay._COIN_MASS == 3; });

    // On the next start the server answers at once, so the value is already in place at the
    // hand-over.
    quit();
    passGate();
    EXPECT_EQ(_Gameplay._COIN_MASS, 3);
}

TEST_F(StartupGateTest, AnAnswerForASceneThatIsGoneIsDropped) {
    passGate();
    configure(R"({"_COIN_MASS":3})");
    {
        FirebaseTarvo gate;
        // Two frames let this gate begin its work. Its jobs are ended before the block destroys
        // it, and an answer that comes later must then change nothing.
        gate.Start();
        player().runFrame();
        player().runFrame();
        jobs().killAll();
    }
    wait(atOnce);
    EXPECT_EQ(_Gameplay._COIN_MASS, GameplayTuning{}._COIN_MASS);
}

TEST_F(StartupGateTest, AMissingServiceDoesNotKeepTheGateShut) {
    boot();
    // The service is swapped after the boot but before the scene appears, so the gate meets the
    // replacement.
    platform().remoteConfig = std::make_unique<MissingService>();
    waitForScene();
    waitForHandOver(atOnce);
}

TEST_F(StartupGateTest, AnOfflineStartKeepsTheBuiltInValuesEvenAfterTheNetworkReturns) {
    folder.write("settings.json", R"({"offline":true})");
    configure(R"({"_COIN_MASS":3})");
    boot();
    waitForScene();
    waitForHandOver(atOnce);
    wait(3);
    EXPECT_EQ(Estatica.firebaseID, "NO_INTERNET");

    // When the network returns, the device's id replaces the placeholder, but the values are not
    // fetched during this session.
    platform().settings.offline = false;
    wait(2);
    EXPECT_EQ(Estatica.firebaseID, platform().device->uniqueId());
    EXPECT_EQ(_Gameplay._COIN_MASS, GameplayTuning{}._COIN_MASS);
}

TEST_F(StartupGateTest, TheRefreshKeepsTheValueOfAKeyThatTheServiceNoLongerHolds) {
    configure(R"({"_COIN_MASS":3, "_BANNER_ACTIVE":1})");
    passGate();
    configure(R"({"_TOTAL_LIMIT_DROP":9})");
    machine().fireTarvo->UpdateFirebaseVars();
    wait(atOnce);
    EXPECT_EQ(_Gameplay._TOTAL_LIMIT_DROP, 9);
    // A key that is absent from the new set keeps the value in use and does not return to its
    // default. The banner switch differs: without its key it goes off.
    EXPECT_EQ(_Gameplay._COIN_MASS, 3);
    EXPECT_FALSE(Estatica.bannerActivateFromFirebase);
}

struct ConfigFileTest : StartupGateTest {
    // The server is a member and so exists before this body runs, which makes its address
    // available for the settings.
    ConfigFileTest() { setAddress("jsonConfigUrl", server); }

    LoopbackServer server;
    const std::string goodFile = R"({"Items":[{"key":"_COIN_MASS","value":"3"}]})";
};

TEST_F(ConfigFileTest, ElementsApplyInOrderABadOneIsSkippedAndNoEventIsSent) {
    server.answer(R"({"Items":[{"key":"_COIN_MASS","value":"5"}, {"key":"_TOTAL_LIMIT_DROP","value":"lots"},
                               {"key":"_COIN_SCALE","value":[2]}, {"key":"unknown","value":"1"}, 7,
                               {"key":"_BANNER_ACTIVE","value":"1"}, {"key":"_COIN_MASS","value":"3,5"}]})");
    start();
    // The last element for a key wins, so "3,5" replaces the earlier 5, and its comma is read as a
    // decimal point.
    EXPECT_EQ(_Gameplay._COIN_MASS, 3.5f);
    EXPECT_EQ(_Gameplay._TOTAL_LIMIT_DROP, GameplayTuning{}._TOTAL_LIMIT_DROP);
    EXPECT_EQ(_Gameplay._COIN_SCALE, GameplayTuning{}._COIN_SCALE);
    EXPECT_TRUE(Estatica.bannerActivateFromFirebase);
    quit();
    EXPECT_EQ(folder.read("analytics.jsonl"), "");
}

TEST_F(ConfigFileTest, ABadDownloadFallsBackToTheCachedCopyAndDoesNotReplaceIt) {
    // The good file must come first, as it fills the cache. The others are no JSON, JSON without
    // Items, and a well-formed body with an error status; each must leave the mass at 3 and the
    // cache unchanged.
    const std::pair<std::string, int> answers[]{
        {goodFile, 200}, {"<html>", 200}, {R"({"Other":[]})", 200}, {R"({"Items":[]})", 500}};
    for (const auto& [body, status] : answers) {
        server.answer(body, status);
        passGate();
        EXPECT_EQ(_Gameplay._COIN_MASS, 3) << body;
        quit();
        EXPECT_EQ(saved("jsonAmazon"), StoredValue(goodFile)) << body;
    }
}

TEST_F(ConfigFileTest, ASilentServerFallsBackToTheCachedCopyWithinTheTimeOut) {
    save({{"jsonAmazon", goodFile}});
    boot();
    waitForScene();
    // A second gate, so as not to wait the real ten seconds out.
    FirebaseTarvo impatient;
    impatient.timeOut = 0.5f;
    impatient.Start();
    // Both gates report through the same flag, but the first would need ten seconds to time out,
    // so success within five comes from the second.
    waitUntil([] { return Estatica.firebaseReady; }, 5);
    EXPECT_EQ(_Gameplay._COIN_MASS, 3);
}

TEST_F(StartupGateTest, TheAuthoringOutputIsAFileThatRestoresEveryDefault) {
    // The game runs with changed values, so output made from the current fields would fail the
    // checks at the end; it has to come from the recorded defaults.
    configure(R"({"_COIN_MASS":3, "_GRAVITY_CONST":-5, "FireBaseVersion":"new"})");
    passGate();
    std::string lastLine;
    enableDebugLog(true);
    // The listener holds a reference to the local string, so it must be removed before the test
    // returns.
    listenToLog([&](LogLevel, std::string_view line) { lastLine = line; });
    FirebaseTarvo::CreateFirebaseJson();
    listenToLog(nullptr);
    enableDebugLog(false);

    // The logged line may carry words before the JSON, so reading starts at the first brace.
    EXPECT_TRUE(FirebaseTarvo::setJsonAmazon(lastLine.substr(lastLine.find('{'))));
    EXPECT_EQ(_Gameplay._COIN_MASS, GameplayTuning{}._COIN_MASS);
    EXPECT_EQ(_Fisicas._GRAVITY_CONST, PhysicsTuning{}._GRAVITY_CONST);
    EXPECT_EQ(_.firebaseVersion, "493L");
}

} // namespace
} // namespace brinkfall
