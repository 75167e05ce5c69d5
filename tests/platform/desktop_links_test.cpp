/*
 * Checks how links, help pages and shared pictures leave the game on a desktop, with a small shell
 * script in place of the system's opener. The script logs its argument and fails, so one test sees
 * both what was passed on and the notice the player gets instead. Notices turn up some time after
 * the call and are polled for.
 */
#include "platform/desktop/desktop_links.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <thread>

namespace brinkfall {
namespace {

using namespace testing;

class LinksOnTheDesktop : public Test {
protected:
    /// The opener notes its argument and then fails, as one that finds no browser does.
    LinksOnTheDesktop() {
        folder.write("opener", "#!/bin/sh\nprintf %s \"$1\" > \"$0.log\"\nexit 3\n");
        std::filesystem::permissions(folder.file("opener"), std::filesystem::perms::owner_all);
    }

    /// The text, then the address on a line of its own.
    static std::string awaitNotice(Links& links) {
        // Up to 2000 tries 5 ms apart, about 10 seconds. The empty result then fails the caller's
        // match.
        for (int tries = 0; tries < 2000; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(5)))
            if (const auto notice = links.takeNotice())
                return notice->text + '\n' + notice->address;
        return "";
    }

    TempFolder folder;
};

TEST_F(LinksOnTheDesktop, AnAddressReachesTheOpenerUntouchedAndAFailureIsTold) {
    // The space, semicolon, $() and & would each mean something to a shell; the log must still
    // hold them as one argument.
    const std::string address = "https://localhost/a b;$(true)&c";
    DesktopLinks links({.opener = folder.file("opener")});
    links.open(address);
    EXPECT_THAT(awaitNotice(links), HasSubstr(address));
    EXPECT_EQ(folder.read("opener.log"), address);

    DesktopLinks without({.opener = folder.file("missing")});
    without.open("mailto:us@localhost?subject=Hi");
    // For mail the notice gives the bare address, without scheme or subject.
    EXPECT_THAT(awaitNotice(without), EndsWith("\nus@localhost"));
}

TEST_F(LinksOnTheDesktop, HeadlessNothingIsStartedAndBothPagesShip) {
    DesktopLinks links({.headless = true, .opener = folder.file("opener")});
    for (const char* page : {"help.html", "privacy.html"}) {
        links.openPage(page);
        const std::string text = awaitNotice(links);
        EXPECT_GT(std::filesystem::file_size(text.substr(text.find('\n') + 1)), 0);
    }
    EXPECT_EQ(folder.read("opener.log"), "");
}

TEST_F(LinksOnTheDesktop, AnUnwritableCacheIsTold) {
    // The folder would lie beneath a regular file, so it cannot be created.
    DesktopLinks links({.cacheFolder = folder.file("opener/cache"), .headless = true});
    links.share({.picture = {"kit/logo"}, .fileName = "shared.png"});
    EXPECT_THAT(awaitNotice(links), HasSubstr("could not be saved"));
}

} // namespace
} // namespace brinkfall
