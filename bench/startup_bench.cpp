/*
 * Starts the game as a separate process and times it until its loader is gone, which is read from
 * the event log in its data folder. Each run launches, polls the log, records the time, and then
 * kills the process and clears the folder, so the next run finds neither saved data nor an old
 * event.
 */
#include "platform/files.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace brinkfall {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t launchGame(const std::string& folder) {
    // The game is looked for beside the benchmark's own executable.
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("brinkfall");
    const pid_t game = fork();
    if (game == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        execl(program.c_str(), "brinkfall", "--data-dir", folder.c_str(), nullptr);
        // Reached only if the program could not be started; _exit skips the exit handlers and
        // buffers copied from the parent.
        _exit(1);
    }
    return game;
}

/// The game logs an event as it hides the loader.
bool waitForLoaderGone(const std::string& folder) {
    for (auto waited = 0ms; waited < 20s; waited += 2ms) {
        if (readDocument(folder + "/analytics.jsonl").value_or("").find("FLOW_HideCanvas") != std::string::npos)
            return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

/// The real program on the software renderer, as a new player starts it. The target is 1.2 s.
void processStartToLoaderGone(benchmark::State& state) {
    const std::string folder = fs::temp_directory_path() / fmt::format("brinkfall-start-{}", getpid());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t game = launchGame(folder);
        // A failed fork gives -1, which must not reach kill below, where it would mean every
        // process it may signal.
        const bool loaded = game > 0 && waitForLoaderGone(folder);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        fs::remove_all(folder);
        // Checked only after the cleanup, so a failed run leaves no process or folder behind
        // either.
        if (!loaded) {
            state.SkipWithError("The game did not get past its loader");
            break;
        }
    }
}
BENCHMARK(processStartToLoaderGone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace brinkfall
