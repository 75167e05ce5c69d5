#include "bot_runs.h"
#include "soak/bot.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace brinkfall {
namespace {

constexpr double step = 0.5;
constexpr double patience = 300;

/// A new player's way to the first level, in seconds of play. The targets are a first win within a few seconds, the
/// level in well under a minute without running out, and some four in five of what leaves the table in the tray.
void aNewPlayersFirstLevel(benchmark::State& state) {
    playInFreshFolder(state, "new", [&state](const std::filesystem::path& folder) {
        Bot bot({.dataDir = folder, .seed = std::uint64_t(state.range(0))});
        double firstWin = 0;
        int lowestBank = bot.state().counters;
        while (bot.state().level == 0 && bot.secondsPlayed() < patience) {
            bot.playSensibly(step);
            const PlayState now = bot.state();
            firstWin = firstWin == 0 && now.won > 0 ? bot.secondsPlayed() : firstWin;
            lowestBank = now.started ? std::min(lowestBank, now.counters) : lowestBank;
        }
        const PlayState now = bot.state();
        state.counters["first_win_s"] = firstWin;
        state.counters["first_level_s"] = bot.secondsPlayed();
        state.counters["lowest_bank"] = lowestBank;
        state.counters["pieces"] = now.pieces;
        state.counters["tray_share"] = trayShare(now);
    });
}
BENCHMARK(aNewPlayersFirstLevel)->ArgName("seed")->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace brinkfall
