#include "bot_runs.h"
#include "resident_memory.h"
#include "soak/bot.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace brinkfall {

namespace {

/// BRINKFALL_HOURS shortens the run.
int hours() {
    const char* asked = std::getenv("BRINKFALL_HOURS");
    return asked ? std::max(1, std::atoi(asked)) : 10;
}
/// Seldom enough to take minutes, often enough that most screens the bot sees are drawn. Each drawing takes in all of
/// its pictures, as the game's frames do within a few of their own.
constexpr double secondsBetweenDrawings = 5;

/// Ten hours of sensible play in one sitting, drawn now and then, and the resident memory after each. The targets are
/// 250 MB, and that it does not grow after the first hour.
void tenHoursOfPlay(benchmark::State& state) {
    playInFreshFolder(state, "hours", [&state](const std::filesystem::path& folder) {
        Bot bot({.dataDir = folder});
        double first = 0;
        for (int hour = 1; hour <= hours(); ++hour) {
            while (bot.secondsPlayed() < hour * 3600.0) {
                bot.playSensibly(secondsBetweenDrawings);
                bot.player().draw(Renderer::Pictures::All);
            }
            const double resident = residentMB();
            first = hour == 1 ? resident : first;
            state.counters[fmt::format("MB_after_{:02}h", hour)] = resident;
        }
        state.counters["growth_MB"] = residentMB() - first;
        state.counters["peak_MB"] = peakResidentMB();
        state.counters["tray_share"] = trayShare(bot.state());
    });
}
BENCHMARK(tenHoursOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace brinkfall
