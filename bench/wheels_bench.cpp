#include "drive/player.h"
#include "engine/render/renderer.h"
#include "game/machine/machine_script.h"
#include "game/wheels/wheel_prizes.h"
#include "game/wheels/wheel_systems.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <unistd.h>

namespace brinkfall {
namespace {

namespace fs = std::filesystem;

/// One frame of the daily spinner, the most ornate wheel, at full speed. The target is 16 ms at 540 x 960.
void spinningWheelFrame(benchmark::State& state) {
    const std::string folder = fs::temp_directory_path() / fmt::format("brinkfall-wheel-{}", getpid());
    {
        Player player({.dataDir = folder});
        player.wait(5);
        machine().PauseGame();
        _Dailyspinner.AparecerDailySpinnerBoton();
        player.wait(2);
        _Dailyspinner.csc->SpinnerLoop();
        player.wait(3);
        player.draw().finish();
        for (auto _ : state) {
            player.runFrame();
            player.draw().finish();
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(spinningWheelFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brinkfall
