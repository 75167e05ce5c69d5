/*
 * Checks how the game fits a notched screen and when its reminders appear. The tests boot the game
 * and then replace a platform service with a double before the machine is free, so the start
 * itself already uses the double. Reminders are driven by sending the player to the background for
 * a number of seconds, and are seen through a list of shown titles and a count of open popups.
 */
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/layers.h"
#include "game/machine/machine_script.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/platform.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct NotchedPhone final : Device {
    bool isOnline() const override { return true; }
    std::string uniqueId() const override { return "phone"; }
    void vibrate() override {}
    SafeArea safeArea() const override { return {.screenHeight = 2400, .top = 150, .bottom = 60}; }
};

struct CountedPopup final : Popup {
    // The pre-increment yields the counter itself, so the reference binds to the caller's variable
    // and the destructor lowers the same one. The counter must outlive the popup.
    explicit CountedPopup(int& count) : open(++count) {}
    ~CountedPopup() override { --open; }
    bool hasExpired() override { return false; }
    int& open;
};

struct DeviceJourney : Journey {
    // The factory captures the fixture, so the titles and the popup count it writes to have to
    // live as long as the service.
    void startWithATray() {
        saveVeteran(3);
        boot();
        platform().notifications =
            std::make_unique<DesktopNotifications>(player().clock(), [this](const Notification& notification) {
                shown.push_back(notification.title);
                return std::make_unique<CountedPopup>(openPopups);
            });
        waitUntilFree();
    }
    // Stops the game while the members that the popups refer to still exist.
    void TearDown() override { quit(); }

    std::vector<std::string> shown;
    int openPopups = 0;
};

TEST_F(DeviceJourney, TheTopOfTheInterfaceMovesClearOfANotchOnce) {
    options.size = {1080, 2400};
    saveVeteran(3);
    boot();
    platform().device = std::make_unique<NotchedPhone>();
    waitUntilFree();

    // Canvas coordinates start at the centre of the screen, so half of its 2400 height is added to
    // measure from the top. An upper edge at -1048 becomes 152.
    const auto topOf = [](const Widget& widget) { return widget.toCanvas(-widget.extent() / 2.f).y + 1200; };
    EXPECT_TRUE(Estatica.conNotch);
    // A shift applied twice would put this edge near 304, far outside the tolerance.
    EXPECT_NEAR(topOf(*canvas().topStrip), 152, 0.5);
    EXPECT_NEAR(topOf(layer(Layer::Shop)), 152, 0.5);
    EXPECT_NEAR(layer(Layer::Shop).extent().y, 2400 - 152, 0.5);
    EXPECT_TRUE(canClick("settingsButton"));
}

TEST_F(DeviceJourney, AReminderComesOnceWhileAwayAndGoesOnReturn) {
    startWithATray();
    player().background(1);
    player().background(1);
    EXPECT_THAT(shown, IsEmpty());

    player().background(4 * 24 * 3600);
    EXPECT_EQ(std::ranges::count(shown, Estatica.titulosMensajesOffline[2].titulo), 1);
    EXPECT_EQ(openPopups, 0);
}

TEST_F(DeviceJourney, TheRemindersOfOneAbsenceDoNotComeInTheNext) {
    startWithATray();
    _Bank.counterBank = int(_Charm.actualRenerationLimit) - 1;
    // This absence begins one Counter short of the limit; the next begins with the bank full. It
    // outlasts the regeneration time by a minute, so a reminder left over from the first would
    // show.
    player().background(1);
    _Bank.counterBank = int(_Charm.actualRenerationLimit);
    player().background(double(_Charm.regenerationOffTime) * 60 + 60);
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(DeviceJourney, AReminderThatFallsDueDuringPlayOrIsCancelledIsNeverSeen) {
    startWithATray();
    Notifications& service = *platform().notifications;
    const auto inSeconds = [this](const char* title, int seconds) {
        return Notification{title, "", player().clock().nowMs() + seconds * 1000, {}, false, "news_channel2"};
    };
    service.schedule(inSeconds("during play", 1));
    // value() throws if scheduling gave no id, so the test cannot go on without something to
    // cancel.
    service.cancel(service.schedule(inSeconds("cancelled", 5)).value());
    service.schedule(inSeconds("away", 5));
    wait(2);
    // Two seconds of play and four away make six, past the five at which both remaining reminders
    // were due. Only the one not cancelled may show.
    player().background(4);
    EXPECT_THAT(shown, ElementsAre("away"));
}

} // namespace
} // namespace brinkfall
