/*
 * Brings a game to the point where the claw is aiming, then times frames, each a step of the game
 * and a finished drawing. The claw is opened and pressed with waits between, so the order of the
 * setup matters. The folder goes last, once the block has ended the player.
 */
#include "drive/player.h"
#include "engine/render/renderer.h"
#include "game/charms/charms.h"
#include "game/claw/claw_game.h"
#include "game/machine/machine_script.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <unistd.h>

namespace brinkfall {
namespace {

/// One frame of the claw aiming over a heap that is all lit. The target is 16 ms at 540 x 960.
void aimingClawFrame(benchmark::State& state) {
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("brinkfall-claw-{}", getpid());
    {
        Player player({.dataDir = folder});
        player.wait(5);
        for (CharmLevel& family : _Charm.actualCharmsLevel)
            family.color.fill(1);
        GarraSystem& claw = *machine().garraSystem;
        machine().ActivateGarraGame(false);
        claw.b_tutorial = false;
        player.wait(2);
        claw.ActivarGarra(ButtonEvent::Down);
        player.wait(1);
        // One drawing outside the loop keeps the cost of the first out of the timing.
        player.draw().finish();
        for (auto _ : state) {
            player.runFrame();
            player.draw().finish();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(aimingClawFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brinkfall
