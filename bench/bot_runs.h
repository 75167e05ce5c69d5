#pragma once

#include "drive/player.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace brinkfall {

/// Runs `play` with a folder of its own for each of the benchmark's runs; a game that fails fails the benchmark.
template <class Play>
void playInFreshFolder(benchmark::State& state, std::string_view name, Play play) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brinkfall-{}-{}", name, getpid());
    for ([[maybe_unused]] auto run : state) {
        try {
            play(folder);
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
        std::filesystem::remove_all(folder);
    }
}

/// Of all that has left the table, the share that fell into the tray.
inline double trayShare(const PlayState& played) {
    return double(played.won) / std::max(1, played.won + played.lost);
}

} // namespace brinkfall
