#pragma once

#include "engine/core/action.h"
#include "engine/input/input.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace brinkfall {

class DisplayWatch;

/// The game's window, with a current OpenGL ES 3 context.
class Window : Pinned {
public:
    /// What happened since the last poll.
    struct Events {
        std::vector<InputEvent> input;
        bool closed = false; ///< By the player, or by SIGTERM or SIGINT.
    };

    /// A window on the desktop, as tall as suits the screen. Both constructors throw `std::runtime_error`, with a
    /// message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const char* title);
    /// A surface of this size that needs no display.
    explicit Window(glm::ivec2 pixels);
    ~Window();

    /// With `rest`, sleeps for a fifth of a second first.
    Events poll(bool rest);
    bool minimised() const;
    glm::ivec2 pixels() const;
    void present();
    /// What to do, as the program ends, if another program destroys the window or the display goes away: save.
    void onLoss(Action lastStep);

private:
    void open(const char* title, glm::ivec2 size, unsigned flags);
    void toggleFullScreen();
    Vec2 shareOfWindow(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<DisplayWatch> watch_;
    struct Placement {
        glm::ivec2 position;
        glm::ivec2 size;
    };
    /// Where the window was before it covered the screen by itself, for want of a window manager.
    std::optional<Placement> windowed_;
};

/// Tells the player why the game cannot run, in a box if there is a display.
void showFatalError(const char* title, const char* message);

} // namespace brinkfall
