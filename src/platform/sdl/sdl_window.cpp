#include "platform/sdl/sdl_window.hpp"

#include "base/numbers.hpp"
#include "platform/deployment.hpp"
#include "platform/report.hpp"
#include "platform/sdl/emulated_opengl.hpp"
#include "platform/sdl/muted_stderr.hpp"

namespace {

constexpr int MainDisplay = 0;

bool startVideo() {
    const MutedStderr muted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;

    // With no display at all SDL settles for a driver that shows nothing, which is only right when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// Names the displays that were set and could not be opened, or asks for one when none was.
std::string displayTrouble() {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* display = SDL_getenv(variable);
        if (!display || !*display) continue;
        named += (named.empty() ? "" : " or ") + std::string(variable) + '=' + display;
    }
    if (named.empty()) return "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
    return "cannot open the display " + named;
}

SDL_Window* openWindow() {
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(MainDisplay, &room);
    const bool isDesktop = deployment().edition == Edition::Desktop;
    if (!isDesktop) SDL_GetDisplayBounds(MainDisplay, &room);

    const ScreenSize size = isDesktop ? openingWindowSize({room.w, room.h}) : ScreenSize{room.w, room.h};
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                         (isDesktop ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return orThrow(SDL_CreateWindow(std::string(deployment().title).c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
                   "open a window");
}

/// A display slower than the game would hold it back. 59 is how one of 59.94 Hz may be reported.
bool canWaitForDisplay(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate >= FramesPerSecond - 1;
}

OwnedRenderer openRenderer(SDL_Window* window) {
    const MutedStderr muted;
    constexpr int FirstThatWorks = -1;
    const Uint32 vsync = canWaitForDisplay(window) ? SDL_RENDERER_PRESENTVSYNC : 0;
    OwnedRenderer renderer(SDL_CreateRenderer(window, FirstThatWorks, SDL_RENDERER_ACCELERATED | vsync));
    if (renderer && !isEmulatedOpenGl()) return renderer;

    renderer.reset();
    // X11 takes plain pixels, where SDL would otherwise send them through OpenGL after all.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return OwnedRenderer(
        orThrow(SDL_CreateRenderer(window, FirstThatWorks, SDL_RENDERER_SOFTWARE), "draw in the window"));
}

}  // namespace

SdlWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Fingers and the mouse each become touches by themselves, and must not do so twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    if (!startVideo()) {
        SDL_Quit();
        throw std::runtime_error(displayTrouble());
    }
    SDL_StopTextInput();  // or an input method would take the steering keys for its own
}

SdlWindow::SdlWindow(const Assets& assets) : window(openWindow()) {
    OwnedRenderer renderer = openRenderer(window.get());
    screen = DesktopScreen;
    if (deployment().edition == Edition::Touch)
        SDL_GetRendererOutputSize(renderer.get(), &screen.width, &screen.height);
    activeRenderer = SdlRenderer::create(std::move(renderer), screen);

    SDL_SetWindowMinimumSize(window.get(), DesktopView.width, DesktopView.height);
    SDL_SetWindowIcon(window.get(), decodePng(assets.get("icon/window.png")).get());
    SDL_ShowWindow(window.get());
}

void SdlWindow::rebuildRenderer() {
    activeRenderer.reset();
    activeRenderer = SdlRenderer::create(openRenderer(window.get()), screen);
}

void SdlWindow::toggleFullScreen() {
    if (SDL_SetWindowFullscreen(window.get(), isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        report(std::string("cannot switch full screen: ") + SDL_GetError());
}

bool SdlWindow::isFullScreen() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

ScreenSize SdlWindow::size() const {
    ScreenSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

Point SdlWindow::toScreen(Point inWindow) const {
    const Rect box = letterbox(screen, size());
    return {(inWindow.x - box.x) * screen.width / box.width, (inWindow.y - box.y) * screen.height / box.height};
}
