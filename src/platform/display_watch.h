#pragma once

#include "engine/core/action.h"

struct SDL_Window;
union SDL_Event;

namespace brinkfall {

/// Watches for what another program may do to the window behind SDL's back on X11: destroy it, as `xdotool
/// windowclose` does, or cut the game off from the display, as a window manager's kill does. Xlib's own answer to
/// either is to end the program at once, unsaved. Under any other window system it watches nothing.
class DisplayWatch : Pinned {
public:
    explicit DisplayWatch(SDL_Window* window);
    ~DisplayWatch();

    /// Looks at an event of the window system, which SDL passes on as it is.
    void see(const SDL_Event& event);
    /// Runs when the window or the display is lost, from inside whatever call found that out. The program then ends
    /// with 0 there and then: the graphics driver is not to be trusted to let go of a window that is gone.
    void onLoss(Action lastStep);
};

} // namespace brinkfall
