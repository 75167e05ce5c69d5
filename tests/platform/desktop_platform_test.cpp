/*
 * Runs the desktop platform headless in a temporary folder and checks its settings, sandbox store,
 * downloads, remote configuration, event log and clock. A test writes its files first and then
 * calls start(), because the platform reads them when it is made; calling start() again stands for
 * a restart on the same folder. Downloads and fetched configuration are delivered through
 * callbacks that run as update() is called, so a test has to keep the platform turning to get an
 * answer.
 */
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/sandbox_store.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/captured_warnings.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct DesktopPlatformTest : testing::Test {
    void start(std::optional<StoreFaults> storeFaults = std::nullopt) {
        // The old platform goes first, so that two of them never work on the same folder at once.
        platform.reset();
        platform = makeDesktopPlatform(
            {.clock = clock, .dataDir = folder.path(), .headless = true, .storeFaults = storeFaults});
    }
    // Turns a callback into a plain result. The callback writes to a local variable, which holds
    // because the loop does not return before it has run; the timeout is what ends the wait when a
    // server stays silent.
    HttpResponse download(const std::string& url, float timeoutSeconds = 60) {
        std::optional<HttpResponse> answer;
        platform->http->get(url, timeoutSeconds, [&](const HttpResponse& response) { answer = response; });
        while (!answer)
            platform->update();
        return *answer;
    }

    TempFolder folder;
    ManualClock clock;
    CapturedWarnings warnings;
    // Declared last and so destroyed first, while the folder, the clock and the warnings it was
    // set up with still exist.
    std::unique_ptr<Platform> platform;
};

TEST_F(DesktopPlatformTest, ABadSettingIsNamedAndCostsOnlyItself) {
    // One good setting between two bad ones: an address that is not http, and a text where a
    // boolean belongs. The good one must still apply.
    folder.write("settings.json",
                 R"({"offline":true, "remoteConfigUrl":"file:///etc/passwd", "consentRequired":"yes"})");
    start();
    EXPECT_FALSE(platform->device->isOnline());
    EXPECT_EQ(platform->settings.remoteConfigUrl, "");
    EXPECT_FALSE(platform->settings.consentRequired);
    EXPECT_THAT(warnings.take(), AllOf(HasSubstr("remoteConfigUrl"), HasSubstr("consentRequired")));

    // The closing brace is missing, so nothing in the text counts and the device is online again.
    folder.write("settings.json", R"({"offline":true)");
    start();
    EXPECT_TRUE(platform->device->isOnline());
    EXPECT_THAT(warnings.take(), HasSubstr("settings.json"));
}

TEST_F(DesktopPlatformTest, TheSandboxStoreGoesWrongAsTheSettingsOrTheCommandLineSay) {
    using Reason = PurchaseFailure::Reason;
    // Each row gives the settings, the faults from the command line, and what the store must then
    // do. Faults from the command line replace those in the settings as a whole: an empty set
    // turns "late" off again. Where "declined" and "pending" are both set, pending decides the
    // refusal. One wrong entry voids the whole list, so ["late", 3] gives no late orders, only the
    // warning.
    const struct {
        const char* settings;
        std::optional<StoreFaults> commandLine;
        std::optional<Reason> refusal;
        bool late;
        bool unconfirmed;
        bool named;
    } rows[] = {
        {"{}", std::nullopt, std::nullopt, false, false, false},
        {R"({"storeFaults": ["declined"]})", std::nullopt, Reason::PaymentDeclined, false, false, false},
        {R"({"storeFaults": ["declined", "pending"]})", std::nullopt, Reason::ExistingPurchasePending, false, false,
         false},
        {R"({"storeFaults": ["late", "lostConfirmation"]})", std::nullopt, std::nullopt, true, true, false},
        {R"({"storeFaults": ["late"]})", StoreFaults{.declined = true}, Reason::PaymentDeclined, false, false, false},
        {R"({"storeFaults": ["late"]})", StoreFaults{}, std::nullopt, false, false, false},
        {R"({"storeFaults": "late"})", std::nullopt, std::nullopt, false, false, true},
        {R"({"storeFaults": ["late", 3]})", std::nullopt, std::nullopt, false, false, true},
        {R"({"storeFaults": ["late", "slow"]})", std::nullopt, std::nullopt, false, false, true},
    };
    for (const auto& [settings, commandLine, refusal, late, unconfirmed, named] : rows) {
        SCOPED_TRACE(settings);
        folder.write("settings.json", settings);
        start(commandLine);
        const SandboxStore::Faults& faults = dynamic_cast<SandboxStore&>(*platform->store).faults;
        EXPECT_EQ(faults.purchase ? std::optional(faults.purchase->reason) : std::nullopt, refusal);
        EXPECT_EQ(faults.lateOrders, late);
        EXPECT_EQ(faults.confirmation, unconfirmed);
        EXPECT_EQ(warnings.take().find("\"storeFaults\" must be a list") != std::string::npos, named);
    }
}

TEST_F(DesktopPlatformTest, TheDeviceKeepsItsId) {
    start();
    const std::string id = platform->device->uniqueId();
    // Time moves on between the two starts, so an id made afresh from the clock would differ.
    clock.advance(60);
    start();
    EXPECT_EQ(platform->device->uniqueId(), id);
}

TEST_F(DesktopPlatformTest, ADownloadFailsWhenItIsLateRefusedTooLargeOrNotHttp) {
    start();
    LoopbackServer server;
    // The server has been given no answer yet, so it is the short timeout of 0.05 seconds that
    // ends this download.
    EXPECT_FALSE(download(server.url(), 0.05f).ok());
    server.answer("missing", 404);
    EXPECT_THAT(download(server.url()).error, HasSubstr("404"));
    // One byte more than the largest document allowed.
    server.answer(std::string(maxDocumentBytes + 1, ' '));
    EXPECT_THAT(download(server.url()).error, HasSubstr("too large"));
    folder.write("secret", "text");
    EXPECT_EQ(download("file://" + folder.file("secret")).body, "");

    // The same server and platform still deliver a proper answer after the failures.
    server.answer("hello");
    EXPECT_EQ(download(server.url()).body, "hello");
}

TEST_F(DesktopPlatformTest, ClosingTheGameDoesNotWaitForASilentServer) {
    start();
    const LoopbackServer server;
    constexpr float oneDay = 86'400;
    // With a timeout of a day, only dropping the request can let the platform close soon. The
    // callback must not run even then.
    platform->http->get(server.url(), oneDay, [](const HttpResponse&) { ADD_FAILURE(); });
    platform->update();
    platform.reset();
}

TEST_F(DesktopPlatformTest, TheLocalConfigurationIsAnsweredInTheNextFrameAndWaitsForActivation) {
    folder.write("remote_config.json", R"({"whole":3, "real":-0.5, "text":"4-8", "list":[1]})");
    start();
    RemoteConfig& config = *platform->remoteConfig;
    config.setDefaults({{"whole", "1"}, {"other", "2"}});
    bool fetched = false;
    config.fetch([&](bool succeeded) { fetched = succeeded; });
    EXPECT_FALSE(fetched);
    platform->update();
    EXPECT_TRUE(fetched);
    // Fetched values stay aside until they are activated; up to then the default "1" holds, not
    // the 3 from the file.
    EXPECT_EQ(config.value("whole"), "1");

    EXPECT_TRUE(config.activate());
    EXPECT_EQ(config.value("whole"), "3");
    EXPECT_EQ(config.value("real"), "-0.5");
    EXPECT_EQ(config.value("text"), "4-8");
    // A key that has only a default does not count as held, and a list is refused with a warning,
    // while numbers are handed out as text.
    EXPECT_FALSE(config.holds("other"));
    EXPECT_FALSE(config.holds("list"));
    EXPECT_THAT(warnings.take(), HasSubstr("list"));
}

TEST_F(DesktopPlatformTest, EventsAreOneJsonLineEachWithTheirParametersInOrder) {
    start();
    // "z" comes before "a" to show that the order given is kept and not sorted. Quotes and line
    // breaks are escaped, which keeps each event on one line.
    platform->analytics->logEvent("First", std::vector<EventParam>{{"z", -1}, {"a", "say \"hi\"\n"}});
    platform->update();
    platform->analytics->logEvent("Last", {});
    // No update follows the last event, so closing the platform has to write it out.
    platform.reset();
    EXPECT_EQ(folder.read("analytics.jsonl"), R"({"name":"First","params":{"z":-1,"a":"say \"hi\"\n"}})"
                                              "\n"
                                              R"({"name":"Last","params":{}})"
                                              "\n");
}

TEST_F(DesktopPlatformTest, TheEventFilesStayWithinTheirLimitAndKeepTheNewest) {
    constexpr size_t limit = 300;
    AnalyticsFile analytics(folder.path(), limit);
    for (int number = 0; number < 100; ++number) {
        analytics.logEvent(fmt::format("Event{}", number), {});
        analytics.flush();
    }
    EXPECT_LE(folder.read("analytics.jsonl").size(), limit);
    EXPECT_LE(folder.read("analytics.old.jsonl").size(), limit);
    // A line such as the one for Event91 takes 31 bytes with its line break, so 9 of them (279)
    // fit into 300 and 10 do not. The two files together must still reach back to 91.
    EXPECT_THAT(folder.read("analytics.old.jsonl") + folder.read("analytics.jsonl"),
                AllOf(HasSubstr("Event91"), HasSubstr("Event99")));
}

TEST(ClockTest, AManualClockCrossesMidnightAndOnlyRealDatesParse) {
    ManualClock clock(parseDateTime("2028-02-28T23:59:59").value());
    // Sixty steps of 1/60 second must add up to a full second; rounding each step down to whole
    // milliseconds would leave the clock at 23:59:59. 2028 is a leap year, so the next day is 29
    // February.
    for (int frame = 0; frame < 60; ++frame)
        clock.advance(1. / 60);
    EXPECT_THAT(clock.localTime(), testing::FieldsAre(2028, 2, 29, 0, 0, 0));

    EXPECT_EQ(parseDateTime("2026-03-01T10:00:00"), ManualClock::defaultStartMs);
    // A day that February never has, a date without a time, a character too many, and no text at
    // all.
    for (const char* text : {"2026-02-30T10:00:00", "2026-03-01", "2026-03-01T10:00:00x", ""})
        EXPECT_EQ(parseDateTime(text), std::nullopt) << text;
}

} // namespace
} // namespace brinkfall
