/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into the game's input and
 * switches full screen. The desktop constructor picks a video driver and sets up a `DisplayWatch`;
 * the other one forces the offscreen driver and has no watch, which is why `poll` and `onLoss`
 * test for it. Both start video first and then share `open`, which throws if the window or its
 * context cannot be made. Input positions leave as shares of the window, so they do not depend on
 * its size.
 */
#include "platform/window.h"

#include "engine/render/bitmap.h"
#include "platform/display_watch.h"
#include "platform/paths.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <stdexcept>

namespace brinkfall {
namespace {

constexpr int restMs = 200;

[[noreturn]] void fail(const std::string& what, const std::string& reason) {
    throw std::runtime_error(what + " (" + reason + ").");
}

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("The game could not reach a display", SDL_GetError());
}

/// Without a runtime folder or a socket's full path, libwayland cannot find a compositor, and says so on the terminal.
bool mayReachWayland() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    // `WAYLAND_SOCKET` names a connection that is already open, so it is enough alone. A bare name
    // such as "wayland-0" needs the runtime folder, while a full path does not.
    return std::getenv("WAYLAND_SOCKET") || (runtime && runtime[0] == '/') || (socket && socket[0] == '/');
}

/// Unless the player names a driver, tries SDL's in its order, but none that shows nothing, which would leave the game
/// running unseen, and none that cannot work, whose complaint would come before the game's own.
void startWindowedVideo() {
    // SDL also takes this hint from the environment. A driver named there is the only one tried,
    // and its failure is reported with SDL's reason.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return startVideo();
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev" ||
            (driver == "wayland" && !mayReachWayland()))
            continue;
        // The hint limits the next start to this one driver; a failure moves on to the next.
        // `data()` ends in a null here because the view covers the whole of SDL's string.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.data());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return;
    }
    throw std::runtime_error("The game could not reach a display.");
}

glm::ivec2 portraitSize() {
    // These bounds stand in if SDL cannot tell the real ones.
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // Whole sixteenths of nine tenths of the height keep the shape at exactly 9:16. For a height
    // of 1080: 972 / 16 gives 60, so the window is 540 by 960.
    const int sixteenths = screen.h * 9 / 10 / 16;
    return {sixteenths * 9, sixteenths * 16};
}

void setIcon(SDL_Window* window) {
    Bitmap icon = readPng(findIcon());
    // The surface borrows the bitmap's pixels, so `icon` must outlive it. SDL keeps its own copy
    // for the window, and the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Full screen is the window manager's to grant. Without one nobody does, yet SDL would draw at the screen's size.
bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL reads the version to know the layout of the structure, so it must be filled in before
    // the call. Where the system is not X11, or SDL cannot say, a window manager is assumed.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = system.info.x11.display;
    // With `True` the atom is looked up but not created: `None` means that nobody on this display
    // has ever used the name.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    // The call succeeds for a missing property too, with no items, so the count has to be checked
    // as well.
    const bool found = check != None &&
                       XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value) == Success &&
                       count == 1;
    if (value)
        XFree(value);
    return found;
}

} // namespace

Window::Window(const char* title) {
    // The click that gives the window focus also reaches the game. The screensaver hint must be
    // set before video starts, since SDL reads it then; afterwards `poll` decides.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    startWindowedVideo();
    open(title, portraitSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    watch_ = std::make_unique<DisplayWatch>(window_);
    setIcon(window_);
    SDL_SetWindowMinimumSize(window_, 270, 480);
    // Needs the current context that `open` made. Swaps then wait for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
}

Window::Window(glm::ivec2 pixels) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGINT and SIGTERM keep their usual effect here instead of becoming `SDL_QUIT`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    open("", pixels, 0);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    // Released by hand: as a member it would go only after this body, when SDL's video has already
    // shut down.
    watch_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Events Window::poll(bool rest) {
    using Kind = InputEvent::Kind;
    // SDL's own wait spins a thousand times a second once a game controller is plugged in.
    if (rest)
        SDL_Delay(restMs);
    // The screen stays awake while the game is in sight; minimised, it may sleep as it likes.
    if (rest != bool(SDL_IsScreenSaverEnabled()))
        rest ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();

    // SDL reports the first finger as the left mouse button.
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // The loop goes on, so input queued behind the close request is still collected.
        case SDL_QUIT: events.closed = true; break;
        case SDL_SYSWMEVENT:
            if (watch_)
                watch_->see(event);
            break;
        case SDL_MOUSEMOTION:
            events.input.push_back({Kind::Move, shareOfWindow(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                events.input.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                                        shareOfWindow(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL:
            events.input.push_back(
                {Kind::Wheel, shareOfWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key gives one `KeyDown` and one `KeyUp`. F11 is handled here and still passed
            // on as input.
            if (event.key.repeat)
                break;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11)
                toggleFullScreen();
            events.input.push_back({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                                    .key = SDL_GetKeyName(event.key.keysym.sym)});
            break;
        default: break;
        }
    }
    return events;
}

bool Window::minimised() const {
    // A hidden window counts as minimised too.
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

glm::ivec2 Window::pixels() const {
    glm::ivec2 size;
    // Pixels, not window units: on a display scaled by 2, a window of 540 by 960 may have 1080 by
    // 1920 of them.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::onLoss(Action lastStep) {
    if (watch_)
        watch_->onLoss(std::move(lastStep));
}

void Window::open(const char* title, glm::ivec2 size, unsigned flags) {
    // The attributes must be set before the window is created, as SDL chooses its pixel format by
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    // A failed window leaves the context null as well, so a single test covers both failures.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (context_)
        return;
    // A black window must not stand behind the message.
    const std::string reason = SDL_GetError();
    // The reason is copied before this call, which could replace SDL's error text. The destructor
    // does not run when a constructor throws, so the window has to go here.
    SDL_DestroyWindow(window_);
    fail("The game needs OpenGL ES 3, which this computer's graphics driver does not offer", reason);
}

void Window::toggleFullScreen() {
    // A stored placement means that the window covered the screen by itself, so this is undone
    // first, without asking about a window manager again.
    if (windowed_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_->size.x, windowed_->size.y);
        SDL_SetWindowPosition(window_, windowed_->position.x, windowed_->position.y);
        windowed_.reset();
    } else if (hasWindowManager(window_)) {
        // `SDL_WINDOW_FULLSCREEN_DESKTOP` includes this bit. That mode keeps the desktop's
        // resolution.
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // With no window manager the window may place and size itself: it covers its screen.
        SDL_Rect screen;
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen);
        // The position and size are saved before the border goes and the window moves; afterwards
        // they would be the screen's.
        Placement& before = windowed_.emplace();
        SDL_GetWindowPosition(window_, &before.position.x, &before.position.y);
        SDL_GetWindowSize(window_, &before.size.x, &before.size.y);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    }
}

Vec2 Window::shareOfWindow(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // Mouse positions come in window units, hence not `pixels()`. The half aims at the middle of a
    // unit: in a width of 540, 0 gives about 0.001 and 539 about 0.999, so neither edge is
    // reached.
    return (Vec2(x, y) + 0.5f) / Vec2(size);
}

void showFatalError(const char* title, const char* message) {
    // Without a parent window the box can also be shown when the game's own window was never made.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
}

} // namespace brinkfall
