#pragma once

#include "platform/links.h"

#include <sys/types.h>

#include <deque>
#include <vector>

namespace brinkfall {

/// Opens links with the desktop's own opener, and shares through the clipboard and a saved picture.
class DesktopLinks final : public Links {
public:
    struct Options {
        std::string cacheFolder;
        /// Starts no program and leaves the clipboard alone.
        bool headless = false;
        /// Gets the address as its only argument.
        std::string opener = "xdg-open";
    };

    explicit DesktopLinks(Options options) : options_(std::move(options)) {}

    void open(const std::string& address) override;
    void openPage(std::string_view name) override;
    void share(const Invitation& invitation) override;
    std::optional<Notice> takeNotice() override;

private:
    /// An opener may run for as long as the browser does, so nothing waits for it.
    struct Opening {
        pid_t process;
        std::string address;
    };

    void reportUnopened(const std::string& address);

    Options options_;
    std::vector<Opening> openings_;
    std::deque<Notice> notices_;
};

} // namespace brinkfall
