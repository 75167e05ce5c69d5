#include "app/frame_loop.h"

#include "app/game.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

#include <chrono>
#include <random>
#include <thread>

namespace brinkfall {
namespace {

/// Holds the game to 60 frames a second, with or without vsync.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    float nextFrame() {
        std::this_thread::sleep_until(due_);
        const Time now = std::chrono::steady_clock::now();
        due_ = std::max(due_ + frameTime, now + frameTime / 2);
        return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
    }

private:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::nanoseconds frameTime{1'000'000'000 / 60};

    Time last_ = std::chrono::steady_clock::now();
    Time due_ = last_;
};

/// Saves the game, as closing the window does, if the window is lost while it runs.
class SaveOnLoss : Pinned {
public:
    SaveOnLoss(Window& window, Game& game) : window_(window) {
        window.onLoss([&game] { game.setInBackground(true); });
    }
    ~SaveOnLoss() { window_.onLoss({}); }

private:
    Window& window_;
};

} // namespace

void runInWindow(const std::optional<std::string>& dataDir, const std::optional<StoreFaults>& storeFaults) {
    // What may be missing is looked for first, so that a game that cannot run leaves the save alone.
    const std::string assets = findAssets();
    Window window(gameTitle);
    Renderer renderer(assets);
    SystemClock clock;
    Game game({.clock = clock, .dataDir = dataDir, .storeFaults = storeFaults}, std::random_device()());
    const SaveOnLoss saveOnLoss(window, game);

    for (FramePacer pacer;;) {
        const float seconds = pacer.nextFrame();
        Window::Events events = window.poll(window.minimised());
        if (events.closed)
            return;
        game.setInBackground(window.minimised());
        game.stage().canvas.fitWindow(window.pixels());
        for (InputEvent& event : events.input)
            game.stage().receive(std::move(event));
        game.advance(seconds);
        if (!window.minimised()) {
            renderer.draw(game.stage(), window.pixels());
            if (!renderer.held())
                window.present();
        }
    }
}

} // namespace brinkfall
