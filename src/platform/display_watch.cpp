#include "platform/display_watch.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>

namespace brinkfall {
namespace {

// Xlib's handlers are plain functions, and there is one window.
struct Watched {
    Display* display = nullptr;
    ::Window window = 0;
    Action lastStep;
    XErrorHandler earlierOnError = nullptr;
    XIOErrorHandler earlierOnLostDisplay = nullptr;
};
Watched watched;

[[noreturn]] void endAfterLoss(const char* what) {
    logWarning("{}; the game saves and ends.", what);
    try {
        runOnce(watched.lastStep);
    } catch (const std::exception& error) {
        logError("{}", error.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}

int onError(Display* display, XErrorEvent* error) {
    // Whatever is done to a window that is gone fails so, and the event that it is gone may not have come yet.
    if (display == watched.display && error->resourceid == watched.window &&
        (error->error_code == BadWindow || error->error_code == BadDrawable))
        endAfterLoss("Another program destroyed the window");
    return watched.earlierOnError ? watched.earlierOnError(display, error) : 0;
}

// Xlib ends the program when this returns, and nothing more can be asked of the display.
int onLostDisplay(Display* display) {
    if (display == watched.display)
        endAfterLoss("The connection to the display was lost");
    return watched.earlierOnLostDisplay ? watched.earlierOnLostDisplay(display) : 0;
}

} // namespace

DisplayWatch::DisplayWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched = {.display = info.info.x11.display, .window = info.info.x11.window};
    watched.earlierOnError = XSetErrorHandler(onError);
    watched.earlierOnLostDisplay = XSetIOErrorHandler(onLostDisplay);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

DisplayWatch::~DisplayWatch() {
    if (!watched.display)
        return;
    XSetErrorHandler(watched.earlierOnError);
    XSetIOErrorHandler(watched.earlierOnLostDisplay);
    watched = {};
}

void DisplayWatch::see(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& raw = event.syswm.msg->msg.x11.event;
    if (raw.type == DestroyNotify && raw.xdestroywindow.window == watched.window)
        endAfterLoss("Another program destroyed the window");
}

void DisplayWatch::onLoss(Action lastStep) {
    watched.lastStep = std::move(lastStep);
}

} // namespace brinkfall
