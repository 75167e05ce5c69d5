#include "app/game.h"
#include "platform/desktop/save_file.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace brinkfall {
namespace {

using namespace std::chrono_literals;

bool onPath(const std::string& program) {
    std::string_view folders = std::getenv("PATH") ? std::getenv("PATH") : "";
    for (size_t end = 0; !folders.empty(); folders.remove_prefix(std::min(end + 1, folders.size()))) {
        end = std::min(folders.find(':'), folders.size());
        if (access((std::string(folders.substr(0, end)) + '/' + program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

/// Starts a program with these further variables, or fails the test.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& variables = {},
            bool quiet = false) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp(variables.size());
    std::ranges::transform(variables, envp.begin(),
                           [](const std::string& each) { return const_cast<char*>(each.c_str()); });
    for (char** variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (quiet)
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    EXPECT_EQ(posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), envp.data()), 0) << arguments[0];
    posix_spawn_file_actions_destroy(&files);
    return child;
}

/// The exit status, or none if the program is still running after this long.
std::optional<int> exitStatus(pid_t child, std::chrono::seconds limit) {
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);)
            text += buffer;
        pclose(pipe);
    }
    return text;
}

/// The game itself on a display of its own, which another program closes as a window manager or a script may.
class ClosedFromOutside : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool"))
            GTEST_SKIP() << "This needs Xvfb and xdotool.";
        int numberPipe[2];
        ASSERT_EQ(pipe(numberPipe), 0);
        // It tells of each display number that it finds taken.
        display_ = spawn(
            {"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-nolisten", "tcp", "-screen", "0", "720x1280x24"},
            {}, true);
        close(numberPipe[1]);
        // Xvfb writes the number of the display that it found free, and a line's end, once it is ready.
        std::string number;
        for (char digit = 0; read(numberPipe[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(numberPipe[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        variable_ = ":" + number;
    }

    void TearDown() override {
        if (game_ > 0 && kill(game_, SIGKILL) == 0)
            waitpid(game_, nullptr, 0);
        // Let go of its display number cleanly, for the next one.
        if (display_ > 0 && kill(display_, SIGTERM) == 0)
            waitpid(display_, nullptr, 0);
    }

    /// Plays until the machine runs, and returns the window's id.
    std::string startGame() {
        game_ = spawn({GAME_PROGRAM, "--data-dir", folder.path()}, {"DISPLAY=" + variable_, "SDL_AUDIODRIVER=dummy"});
        std::string window;
        for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
            if (window.empty())
                window = output("DISPLAY=" + variable_ + " xdotool search --name '" + gameTitle + "'");
            // The event that play has begun, after which closing stores the moment the player left.
            if (!window.empty() && folder.read("analytics.jsonl").find("Flow_39") != std::string::npos)
                return window.substr(0, window.find('\n'));
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "The game did not start playing.";
        return window;
    }

    std::optional<StoredValue> saved(const std::string& key) {
        const StoredValues values = SaveFile(folder.path()).load().values;
        const auto value = values.find(key);
        return value == values.end() ? std::nullopt : std::optional(value->second);
    }

    TempFolder folder;
    pid_t display_ = 0;
    pid_t game_ = 0;
    std::string variable_;
};

TEST_P(ClosedFromOutside, SavesAndEndsAsTheCloseButtonDoes) {
    const std::string window = startGame();
    const auto closedAt =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const pid_t closer = spawn({"xdotool", GetParam(), window}, {"DISPLAY=" + variable_});
    EXPECT_EQ(exitStatus(closer, 10s), 0);
    ASSERT_EQ(exitStatus(std::exchange(game_, 0), 30s), 0);
    // The moment the player left, which the next start counts the Counters of the time away from.
    const std::optional<StoredValue> leftAt = saved("fechaIni");
    ASSERT_TRUE(leftAt);
    EXPECT_GE(std::stoll(std::get<std::string>(*leftAt)), closedAt.count());
}

// Destroying the window, as `xdotool windowclose` does; and cutting the game off from the display, as a window
// manager's kill does.
INSTANTIATE_TEST_SUITE_P(Each, ClosedFromOutside, testing::Values("windowclose", "windowkill"));

struct Lack {
    const char* name;
    const char* environment; ///< Beside no display of any kind, nor a runtime folder.
    const char* says;        ///< A pattern of all that the game writes to standard error.
};

void PrintTo(const Lack& lack, std::ostream* out) {
    *out << lack.name;
}

class StartingWithout : public testing::TestWithParam<Lack> {};

// In the game's own words, rather than in those of the libraries that looked for what is missing.
TEST_P(StartingWithout, SaysOnceWhatIsMissing) {
    const TempFolder folder;
    const std::string said =
        output(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                           "{} timeout -s TERM 3 {} --data-dir {} 2>&1 >/dev/null",
                           GetParam().environment, GAME_PROGRAM, folder.path()));
    EXPECT_THAT(said, testing::MatchesRegex(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Each, StartingWithout,
    testing::Values(Lack{"ADisplay", "", "error: The game could not reach a display\\.\n"},
                    // A sound card that ALSA cannot find, wherever the test runs.
                    Lack{"ASoundCard", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null",
                         "warning: Playing without sound: [^\n]*\n"}),
    [](const testing::TestParamInfo<Lack>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brinkfall
