#include "drive/player.h"
#include "engine/render/renderer.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/wheels/wheel_prizes.h"
#include "game/wheels/wheel_systems.h"
#include "platform/desktop/save_file.h"
#include "resident_memory.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>

namespace brinkfall {
namespace {

constexpr size_t piecesOnTable = 100;
constexpr int openingFrames = 150;

/// A game at a high level, past its openers, that stands on a full table.
class PlayedGame {
public:
    PlayedGame() {
        std::filesystem::create_directories(folder_);
        SaveFile file(folder_);
        file.load();
        file.write({{"actualLevel", 19},
                    {"indexTutorial", 4},
                    {"tutorialesNoLinealesCompletos", R"({"Items":[4,5,6,7,8]})"},
                    {"dailySpinnerHoy", "d1m3"},
                    {"UpdateActualizacionV8", "activado"},
                    {"PreguntaRespondidaHoy", "d1m3"},
                    {"gamePhysics", ""},
                    {"garraGamePrimeraVez", 1}},
                   false);
    }
    ~PlayedGame() { std::filesystem::remove_all(folder_); }

    /// Draws every frame from the first, as the game does.
    std::unique_ptr<Player> start() const {
        auto player = std::make_unique<Player>(PlayerOptions{.dataDir = folder_});
        play(*player, 4);
        machine().pusher.paused = true;
        for (int i = 0; _Pool.ingameCoins.size() < piecesOnTable; ++i, play(*player, 0.05))
            _Drop.Soltar({4.6f + float(i % 6) * 0.35f, 1.5f, 1.8f + float(i / 6 % 4) * 0.38f}, CounterDrop::Cascade);
        machine().pusher.paused = false;
        return player;
    }

private:
    static void play(Player& player, double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            player.runFrame();
            player.draw(Renderer::Pictures::MayLag).finish();
        }
    }

    std::string folder_ = std::filesystem::temp_directory_path() / fmt::format("brinkfall-frames-{}", getpid());
};

double drawFrame(Player& player) {
    const auto start = std::chrono::steady_clock::now();
    player.runFrame();
    player.draw(Renderer::Pictures::MayLag).finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The share of the picture that shadows darken by more than a quarter. The shadows of the pieces on a full table
/// darken a few per cent; a table that is all in shadow, as when a shadow map goes wrong, darkens most of it.
double shareInShadow(Player& player) {
    const auto luminance = [](glm::u8vec4 pixel) { return 0.3 * pixel.r + 0.55 * pixel.g + 0.15 * pixel.b; };
    const RenderQuality quality = stage().quality;
    stage().quality.shadows = false;
    const Bitmap unshadowed = player.draw().capture();
    stage().quality.shadows = true;
    const Bitmap shadowed = player.draw().capture();
    stage().quality = quality;
    size_t darkened = 0;
    for (size_t i = 0; i < shadowed.pixels.size(); ++i)
        darkened += luminance(shadowed.pixels[i]) < 0.75 * luminance(unshadowed.pixels[i]);
    return double(darkened) / double(shadowed.pixels.size());
}

/// A whole frame at 540 x 960. The targets are 16 ms, no frame over 50 ms while a screen opens, and 250 MB after every
/// screen: the peak counts all that ran before in the process.
void frame(benchmark::State& state, void (*open)()) {
    setenv("LP_NUM_THREADS", std::to_string(state.range(0)).c_str(), 1);
    const PlayedGame game;
    const auto player = game.start();
    drawFrame(*player);
    drawFrame(*player);
    open();
    double slowest = 0;
    for (int i = 0; i < openingFrames; ++i)
        slowest = std::max(slowest, drawFrame(*player));
    double slowestLater = 0;
    // How often the layers of the still scene and of the interface are drawn again, of these frames.
    const Renderer& renderer = player->draw();
    const long layerDraws = renderer.layerDraws();
    const long interfaceDraws = renderer.interfaceDraws();
    for (auto _ : state)
        slowestLater = std::max(slowestLater, drawFrame(*player));
    state.counters["layer_draws"] = double(renderer.layerDraws() - layerDraws);
    state.counters["interface_draws"] = double(renderer.interfaceDraws() - interfaceDraws);

    state.counters["slowest_opening_ms"] = slowest;
    state.counters["slowest_later_ms"] = slowestLater;
    state.counters["draw_calls"] = player->draw().drawCalls();
    state.counters["resident_MB"] = residentMB();
    state.counters["peak_MB"] = peakResidentMB();

    // A full table has 2 to 3 % in shadow; one that is all in shadow darkens every piece and the pusher's face.
    const double inShadow = shareInShadow(*player);
    state.counters["in_shadow_pct"] = 100 * inShadow;
    if (inShadow > 0.08)
        state.SkipWithError("shadows darken most of the frame, as on a table that is all in shadow");
}

void openSpinningWheel() {
    machine().PauseGame();
    _Dailyspinner.AparecerDailySpinnerBoton();
    jobs().after(2, [] { _Dailyspinner.csc->SpinnerLoop(); });
}

const std::pair<const char*, void (*)()> screens[] = {
    {"machine", [] {}},
    {"shop", [] { _Flow.Flow(_Flow.mainmenu_shop, 0); }},
    {"boosters", [] { _Flow.Flow(_Flow.mainmenu_boosterinventory, 0); }},
    {"collectionMenu", [] { _Flow.Flow(_Flow.mainmenu_subcollectionmenu, 0); }},
    {"charms", [] { canvas().OpenCharmStore(); }},
    {"cards", [] { _Flow.Flow(_Flow.subcollectionmenu_cards, 0); }},
    {"piggyBanks", [] { _Flow.Flow(_Flow.subcollectionmenu_piggybank, 0); }},
    {"trophies", [] { _Flow.Flow(_Flow.subchallengemenu_trofeos, 0); }},
    {"challenge", [] { canvas().OpenChallengePanel(); }},
    {"levelUp", [] { machine().CheckLevelUp(10'000); }},
    {"question", [] { machine().LlamarPreguntaDelDia(); }},
    {"wheel", openSpinningWheel},
    {"plinko", [] { machine().ActivateMiniGame(); }},
    {"claw", [] { machine().ActivateGarraGame(false); }},
};

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, open] : screens)
        benchmark::RegisterBenchmark(fmt::format("frame/{}", name).c_str(), frame, open)
            ->ArgName("threads")
            ->Arg(2)
            ->Arg(4)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(120);
    return true;
}();

/// A frame's work apart from physics and drawing. The target is 0.2 ms.
void frameWithoutPhysicsOrDrawing(benchmark::State& state) {
    const PlayedGame game;
    const auto player = game.start();
    machine().PauseGame();
    for (auto _ : state)
        player->runFrame();
}
BENCHMARK(frameWithoutPhysicsOrDrawing)->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace
} // namespace brinkfall
