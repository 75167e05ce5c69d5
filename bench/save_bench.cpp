#include "drive/player.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <unistd.h>

namespace brinkfall {
namespace {

constexpr size_t piecesOnTable = 100;

/// All that a scored coin costs: the save set, the snapshot of the table and the commit.
void saveAfterAScoredCoin(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brinkfall-save-bench-{}", getpid());
    {
        Player player({.dataDir = folder});
        while (!player.state().started)
            player.runFrame();
        while (_Pool.ingameCoins.size() < piecesOnTable)
            _Pool.GetFreeCoin()->enter({rng().range(4.5f, 6.5f), 2, rng().range(1.f, 3.f)}, rng().rotation());

        for (auto _ : state) {
            ++_Bank.counterBank;
            ++machine().totalExp;
            _Pool.ingameCoins.back()->enter({rng().range(4.5f, 6.5f), 2, 2}, noRotation);
            machine().SaveGame();
            machine().SaveGamePhysics();
            prefs().commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(saveAfterAScoredCoin)->Unit(benchmark::kMillisecond)->Iterations(3000);

} // namespace
} // namespace brinkfall
