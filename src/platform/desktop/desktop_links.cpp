/*
 * Hands addresses and local pages to an external opener, and turns an invitation into a clipboard
 * text and a picture file. Whatever the player must be told goes into a queue of notices, which
 * takeNotice empties one at a time. That call also checks on the openers still running, so it has
 * to be made regularly for a late failure to come to light.
 */
#include "platform/desktop/desktop_links.h"

#include "engine/core/log.h"
#include "platform/paths.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace brinkfall {
namespace {

namespace fs = std::filesystem;

std::optional<pid_t> startProgram(std::string program, std::string argument) {
    // A browser outlives the game, and must not keep the save's lock or die with the game's terminal.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Descriptors from 3 upwards are closed in the child, while the three standard streams stay
    // open.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    // The address is passed as one argument with no shell between, so its characters need no
    // quoting.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error ? std::nullopt : std::optional(process);
}

bool savePicture(Picture picture, const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    fs::copy_file(fmt::format("{}/art/{}.png", findAssets(), picture.name), file, fs::copy_options::overwrite_existing,
                  error);
    if (error)
        logWarning("Cannot write {}: {}", file.string(), error.message());
    return !error;
}

} // namespace

void DesktopLinks::open(const std::string& address) {
    if (const auto process = options_.headless ? std::nullopt : startProgram(options_.opener, address))
        openings_.push_back({*process, address});
    else
        reportUnopened(address);
}

void DesktopLinks::openPage(std::string_view name) {
    // Made absolute so that the path doesn't depend on the opener's working directory.
    open((fs::absolute(findAssets()) / "pages" / name).string());
}

void DesktopLinks::share(const Invitation& invitation) {
    const std::string file = fmt::format("{}/{}", options_.cacheFolder, invitation.fileName);
    // Saving and copying are tried independently, and the notice words each outcome separately, so
    // one may fail without hiding the other.
    const bool saved = savePicture(invitation.picture, file);
    const bool copied = !options_.headless && SDL_SetClipboardText(std::string(invitation.text).c_str()) == 0;
    notices_.push_back({std::string(invitation.title),
                        fmt::format("{} {}",
                                    copied ? "Your invitation is on the clipboard, ready to paste."
                                           : "The invitation could not be copied.",
                                    saved ? "Its picture is saved here:" : "Its picture could not be saved here:"),
                        file});
}

std::optional<Notice> DesktopLinks::takeNotice() {
    // This comes before the queue is looked at, so a failure found now can be returned by the same
    // call. waitpid gives 0 while the opener runs, which keeps the entry. Any other result drops
    // it, and collecting an ended child leaves no zombie.
    std::erase_if(openings_, [this](const Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        if (ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            reportUnopened(opening.address);
        return ended != 0;
    });
    if (notices_.empty())
        return std::nullopt;
    Notice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

void DesktopLinks::reportUnopened(const std::string& address) {
    constexpr std::string_view mail = "mailto:";
    if (address.starts_with(mail))
        notices_.push_back({"CAN'T OPEN MAIL", "No mail program could be opened. Write to us at this address instead:",
                            address.substr(mail.size(), address.find('?') - mail.size())});
    else
        notices_.push_back(
            {"CAN'T OPEN THE PAGE",
             "No web browser could be opened. To read the page, copy this address into a browser:", address});
}

} // namespace brinkfall
