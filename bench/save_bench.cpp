/*
 * Times saving the game, saving the table and committing both to the file, as one unit. The game
 * first runs until it has started, and the table is then topped up to a hundred pieces. Before
 * each timed save the scene and two totals are changed, with the timer stopped.
 */
#include "drive/player.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/machine/table.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <unistd.h>

namespace brinkfall {
namespace {

/// What a scored coin sets off: the game and a table of a hundred pieces are saved, and committed to the file.
void saveAfterAScoredCoin(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brinkfall-bench-{}", getpid());
    {
        Player player({.dataDir = folder});
        while (!player.state().started)
            player.runFrame();
        machine().pusher.paused = true;
        // Pours only what is lacking: with 30 pieces in play it asks for 70.
        _Drop.pourCounters(100 - int(_Pool.ingameCoins.size()), CounterDrop::Cascade);

        for ([[maybe_unused]] auto run : state) {
            state.PauseTiming();
            // Moves the pieces a little, so a save does not simply repeat the one before.
            machine().physicalTable->bodies.world.step(fixedStep);
            ++_Bank.counterBank;
            ++Estatica.GLOBAL_TIPPED_COUNTERS;
            state.ResumeTiming();
            machine().SaveGame();
            machine().SaveGamePhysics();
            prefs().commit();
        }
        state.counters["pieces"] = double(_Pool.ingameCoins.size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(saveAfterAScoredCoin)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
} // namespace brinkfall
