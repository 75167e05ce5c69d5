/*
 * Times two pieces of platform work on a headless desktop platform: committing preferences and
 * logging an event. Both benchmarks hand their work to one shared function, which owns the folder,
 * the clock and the platform, and passes in a number that rises with each run. The mean comes from
 * the benchmark library, the slowest run from the function's own clock.
 */
#include "platform/platform.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace brinkfall {
namespace {

/// Times `frame` on a platform in a new folder, and reports its slowest run too.
void measure(benchmark::State& state, const std::function<void(Platform&, int)>& frame) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brinkfall-bench-{}", getpid());
    ManualClock clock;
    auto platform = makeDesktopPlatform({.clock = clock, .dataDir = folder, .headless = true});
    int number = 0;
    std::chrono::duration<double, std::milli> slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame(*platform, ++number);
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["slowest_ms"] = slowest.count();
    // The platform is destroyed first, so that nothing of it still uses the folder when it is
    // removed.
    platform.reset();
    std::filesystem::remove_all(folder);
}

/// What a scored coin changes: a few totals and the snapshot of a hundred pieces.
void commitAScoredCoin(benchmark::State& state) {
    measure(state, [](Platform& platform, int number) {
        for (const char* key : {"counters", "experience", "won", "charge", "total"})
            platform.preferences.setInt(key, number);
        // Length and letter both follow the number, so the text differs from the one before: run
        // 53 stores 8003 times 'b'.
        platform.preferences.setString("table", std::string(8000 + number % 50, static_cast<char>('a' + number % 26)));
        platform.preferences.commit();
    });
}
BENCHMARK(commitAScoredCoin)->Unit(benchmark::kMillisecond)->Iterations(3000);

void logAnEvent(benchmark::State& state) {
    measure(state, [](Platform& platform, int number) {
        platform.analytics->logEvent("Event",
                                     std::vector<EventParam>{{"Type", "BigTip"}, {"Score", number}, {"XP", 1}});
        platform.update();
    });
}
BENCHMARK(logAnEvent)->Unit(benchmark::kMillisecond)->Iterations(3000);

} // namespace
} // namespace brinkfall
