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

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace brinkfall {
namespace {

/// As long as a player might look at the machine before tapping: the decoding threads' time to work ahead.
constexpr double secondsAtTheMachine = 3;
constexpr int framesMeasured = 60;
/// Half way through most fades.
constexpr int laterShot = 12;

struct Frame {
    double milliseconds;
    bool shown;
    bool whole; ///< With every picture that it draws.
};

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

    Frame drawFrame() {
        const auto start = std::chrono::steady_clock::now();
        player_->runFrame();
        Renderer& renderer = player_->draw(Renderer::Pictures::MayLag);
        renderer.finish();
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return {milliseconds, !renderer.held(), !renderer.held()};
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

struct Screen {
    const char* name;
    const char* shows; ///< Words that are on show once it is.
    void (*open)();
};

/// From the frame that first shows a screen to the first one drawn with all its pictures: in milliseconds, and in
/// frames of the machine as measured just before; and the slowest frame of the screen's first second. The targets
/// are 3 frames of the machine, and that no frame which lacks pictures is shown. BRINKFALL_SHOTS names a folder for
/// a picture of each screen's first frame on show, and of the twelfth after it.
void opening(benchmark::State& state, const Screen& screen) {
    for ([[maybe_unused]] auto run : state) {
        Opening game;
        double machine = 0;
        for (int frame = 0; frame < framesMeasured; ++frame)
            machine += game.drawFrame().milliseconds / framesMeasured;
        screen.open();
        std::optional<double> sinceShown;
        double firstWhole = 0;
        double slowest = 0;
        int lacking = 0;
        const char* shots = std::getenv("BRINKFALL_SHOTS");
        int shownFrames = 0;
        for (int frame = 0; frame < 2 * framesMeasured && (firstWhole == 0 || (shots && shownFrames <= laterShot));
             ++frame) {
            const Frame drawn = game.drawFrame();
            slowest = std::max(slowest, drawn.milliseconds);
            if (!sinceShown && std::ranges::count(game.player().texts(), screen.shows) > 0)
                sinceShown = 0;
            if (!sinceShown)
                continue;
            if (firstWhole == 0) {
                *sinceShown += drawn.milliseconds;
                lacking += !drawn.whole;
                firstWhole = drawn.whole ? *sinceShown : 0;
            }
            if (shots && drawn.shown && (shownFrames == 0 || shownFrames == laterShot))
                writePng(game.player().draw(Renderer::Pictures::MayLag).capture(),
                         fmt::format("{}/{}{}.png", shots, screen.name, shownFrames == 0 ? "" : "-later"));
            shownFrames += drawn.shown;
        }
        for (int frame = 0; frame < framesMeasured; ++frame)
            slowest = std::max(slowest, game.drawFrame().milliseconds);
        if (firstWhole == 0)
            state.SkipWithError("The screen did not show.");
        state.counters["machine_ms"] = machine;
        state.counters["first_whole_ms"] = firstWhole;
        state.counters["first_whole_in_frames"] = firstWhole / machine;
        state.counters["frames_lacking"] = lacking;
        state.counters["slowest_ms"] = slowest;
        state.counters["peak_MB"] = peakResidentMB();
    }
}

/// A shape that comes to rest moves into one of the interface's layers, and then may round a few levels away from
/// how it was drawn the frame before; a missing picture differs by far more.
constexpr int layersRounding = 4;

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
            const Bitmap whole = game.player().draw(Renderer::Pictures::All).capture();
            differing += !std::ranges::equal(drawn.pixels, whole.pixels, [](glm::u8vec4 a, glm::u8vec4 b) {
                return glm::all(
                    glm::lessThanEqual(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(layersRounding)));
            });
        }
        state.counters["frames_shown"] = shown;
        state.counters["frames_without_all_pictures"] = differing;
    }
}

const Screen screens[] = {
    {"shop", "Pier Starter", [] { _Flow.Flow(_Flow.mainmenu_shop, 0); }},
    {"boosters", "Booster Bank", [] { _Flow.Flow(_Flow.mainmenu_boosterinventory, 0); }},
    {"popOn", "WATCH POP ON OFFER : CASCADE", [] { _CanvasPopon.PopOnOfferPool(PopOnOfferCode::AfterWalls); }},
    {"questionIntro", "THE BIG QUESTION",
     [] {
         _Drop.SoltarSpecialCounter(_Levelup.row(SpecialCounterKind::Question), false,
                                    table::tray.centre() + Vec3(0, 1, 0));
     }},
    {"collectionMenu", "COLLECTIONS", [] { _Flow.Flow(_Flow.mainmenu_subcollectionmenu, 0); }},
    {"challenge", "Time to complete Challenge:", [] { canvas().OpenChallengePanel(); }},
    {"charms", "Gather full sets to win extra powers!", [] { canvas().OpenCharmStore(); }},
    {"piggyBanks", "Standard Piggy", [] { _Flow.Flow(_Flow.subcollectionmenu_piggybank, 0); }},
    {"trophies", "Counter collector", [] { _Flow.Flow(_Flow.subchallengemenu_trofeos, 0); }},
};

[[maybe_unused]] const bool registered = [] {
    for (const Screen& screen : screens) {
        benchmark::RegisterBenchmark(fmt::format("opening/{}", screen.name).c_str(), opening, screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(fmt::format("openingPictures/{}", screen.name).c_str(), framesHaveTheirPictures,
                                     screen.open)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
} // namespace brinkfall
