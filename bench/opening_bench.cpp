#include "drive/player.h"
#include "engine/render/renderer.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/table_layout.h"
#include "game/offers/pop_on_offer.h"
#include "game/state/panel_flows.h"
#include "platform/desktop/save_file.h"
#include "resident_memory.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace brinkfall {
namespace {

/// As long as a player might look at the machine before tapping: the decoding threads' time to work ahead.
constexpr double secondsAtTheMachine = 3;
constexpr int framesMeasured = 60;

/// A player at level 8 past the openers, at the machine, every frame drawn as the game draws it.
class Opening {
public:
    Opening() {
        std::filesystem::create_directories(folder_);
        write({{"actualLevel", 8},
               {"JUEGO_CARGADO_PRIMERA_VEZ", 1},
               {"indexTutorial", 4},
               {"tutorialesNoLinealesCompletos", R"({"Items":[0,1,2,3,4,5,6,7,8]})"},
               {"dailySpinnerHoy", "d1m3"},
               {"welcomeOfferHoy", "d1m3"},
               {"PrimeraVezMartillo", "aparecido"},
               {"UpdateActualizacionV8", "activado"},
               {"PreguntaRespondidaHoy", "d1m3"},
               {"gamePhysics", ""}});
        player_ = std::make_unique<Player>(PlayerOptions{.dataDir = folder_});
        for (int frame = 0; frame < int(secondsAtTheMachine * 60); ++frame)
            drawFrame();
    }
    ~Opening() {
        player_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// Milliseconds, and whether it was drawn whole: a frame that lacks pictures is held back, or drawn without them.
    std::pair<double, bool> drawFrame() {
        const auto start = std::chrono::steady_clock::now();
        player_->runFrame();
        Renderer& renderer = player_->draw(Renderer::Pictures::MayLag);
        renderer.finish();
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                !renderer.held()};
    }

    Player& player() { return *player_; }

private:
    void write(const StoredChanges& values) const {
        SaveFile file(folder_);
        file.load();
        file.write(values, false);
    }

    std::string folder_ = std::filesystem::temp_directory_path() / fmt::format("brinkfall-opening-{}", getpid());
    std::unique_ptr<Player> player_;
};

/// The time from a screen's opening to its first frame drawn with all its pictures, in frames of the machine as well;
/// and the slowest frame of its first second. The targets are 3 frames of the machine, and that frames which lack
/// pictures are held back rather than shown. BRINKFALL_SHOTS names a folder for each screen's first whole frame.
void opening(benchmark::State& state, const char* name, void (*open)()) {
    for ([[maybe_unused]] auto run : state) {
        Opening game;
        double machine = 0;
        for (int frame = 0; frame < framesMeasured; ++frame)
            machine += game.drawFrame().first / framesMeasured;
        open();
        double sinceOpening = 0;
        double firstWhole = 0;
        double slowest = 0;
        int lacking = 0;
        for (int frame = 0; frame < framesMeasured; ++frame) {
            const auto [milliseconds, whole] = game.drawFrame();
            sinceOpening += milliseconds;
            slowest = std::max(slowest, milliseconds);
            if (!whole) {
                ++lacking;
            } else if (firstWhole == 0) {
                firstWhole = sinceOpening;
                if (const char* shots = std::getenv("BRINKFALL_SHOTS"))
                    writePng(game.player().draw(Renderer::Pictures::MayLag).capture(),
                             fmt::format("{}/{}.png", shots, name));
            }
        }
        state.counters["machine_ms"] = machine;
        state.counters["first_whole_ms"] = firstWhole;
        state.counters["first_whole_in_frames"] = firstWhole / machine;
        state.counters["frames_lacking"] = lacking;
        state.counters["slowest_ms"] = slowest;
        state.counters["peak_MB"] = peakResidentMB();
    }
}

/// Every frame of each screen's first second against the same frame drawn with every picture: none may differ.
void framesHaveTheirPictures(benchmark::State& state, void (*open)()) {
    for ([[maybe_unused]] auto run : state) {
        Opening game;
        open();
        int shown = 0;
        int differing = 0;
        for (int frame = 0; frame < framesMeasured; ++frame) {
            game.player().runFrame();
            const Renderer& renderer = game.player().draw(Renderer::Pictures::MayLag);
            if (renderer.held())
                continue;
            ++shown;
            const Bitmap drawn = renderer.capture();
            differing += drawn.pixels != game.player().draw(Renderer::Pictures::All).capture().pixels;
        }
        state.counters["frames_shown"] = shown;
        state.counters["frames_without_all_pictures"] = differing;
    }
}

const std::pair<const char*, void (*)()> screens[] = {
    {"shop", [] { _Flow.Flow(_Flow.mainmenu_shop, 0); }},
    {"boosters", [] { _Flow.Flow(_Flow.mainmenu_boosterinventory, 0); }},
    {"popOn", [] { _CanvasPopon.PopOnOfferPool(PopOnOfferCode::AfterWalls); }},
    {"questionIntro",
     [] {
         _Drop.SoltarSpecialCounter(_Levelup.row(SpecialCounterKind::Question), false,
                                    table::tray.centre() + Vec3(0, 1, 0));
     }},
    {"collectionMenu", [] { _Flow.Flow(_Flow.mainmenu_subcollectionmenu, 0); }},
    {"challenge", [] { canvas().OpenChallengePanel(); }},
    {"charms", [] { canvas().OpenCharmStore(); }},
    {"piggyBanks", [] { _Flow.Flow(_Flow.subcollectionmenu_piggybank, 0); }},
    {"trophies", [] { _Flow.Flow(_Flow.subchallengemenu_trofeos, 0); }},
    {"levelUp", [] { machine().CheckLevelUp(10'000); }},
};

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, open] : screens) {
        benchmark::RegisterBenchmark(fmt::format("opening/{}", name).c_str(), opening, name, open)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(fmt::format("openingPictures/{}", name).c_str(), framesHaveTheirPictures, open)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
} // namespace brinkfall
