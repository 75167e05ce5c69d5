#pragma once

#include "engine/core/action.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "platform/clock.h"

#include <memory>
#include <string>
#include <vector>

namespace brinkfall {

class Fonts;
class Game;
class Window;

struct PlayerOptions {
    std::string dataDir;
    std::uint64_t seed = 1;
    std::int64_t startMs = ManualClock::defaultStartMs;
    glm::ivec2 size{540, 960};
};

/// Something that takes a tap, and where: from 0 to 1 from the window's top left.
struct Spot {
    std::string name;
    Vec2 position;
};

struct PlayState {
    int counters = 0;
    int tips = 0;
    int level = 0; ///< The index.
    int exp = 0;
    int pieces = 0;
    // In this run: Counters dropped, and pieces that fell into the tray and into the gutters.
    int dropped = 0;
    int won = 0;
    int lost = 0;
    bool started = false;
    bool paused = false;
    bool free = false; ///< Nothing pauses or covers the machine.
    std::string view;

    bool operator==(const PlayState&) const = default;
};

/// Plays the game from its boot scene, without a display, on a virtual clock, and only as a player could.
/// Destroying it closes the game as closing the window does.
class Player : Pinned {
public:
    explicit Player(const PlayerOptions& options);
    ~Player();

    void wait(double seconds);
    void runFrame();

    /// Each of these takes one frame; a tap is a press and a release.
    void press(Vec2 position);
    void move(Vec2 position);
    void release();
    void tap(Vec2 position);
    /// Taps the button of that name; false if no tap would reach it.
    bool click(std::string_view name);
    void turnWheel(Vec2 position, float notches);
    void pressKey(const std::string& key);
    /// Goes to the background, moves the wall clock on, and comes back.
    void background(double seconds);

    /// Every button that a tap would reach now.
    std::vector<Spot> buttons() const;
    /// Every 3D thing that takes a pointer now.
    std::vector<Spot> targets() const;
    std::vector<std::string> texts() const;
    /// The visible texts that shrink below the smallest size that reads well.
    std::vector<std::string> crampedTexts();
    /// What strays from the panels that frame it, or off the screen, described one a line.
    std::vector<std::string> strayWidgets() const;
    /// The texts and buttons that lie on one another where neither holds the other, described one a line.
    std::vector<std::string> overlappingWidgets();
    PlayState state() const;
    /// The view, the buttons and the texts in one line, for a failure's message.
    std::string describeScreen() const;

    /// Draws the frame, by default with every picture in it.
    Renderer& draw(Renderer::Pictures pictures = Renderer::Pictures::All);
    void screenshot(const std::string& file);

    const ManualClock& clock() const { return clock_; }

private:
    void send(InputEvent event);

    glm::ivec2 size_;
    Vec2 pointer_{0};
    ManualClock clock_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Fonts> fonts_;
};

} // namespace brinkfall
