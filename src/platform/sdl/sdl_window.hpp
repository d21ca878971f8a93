#pragma once

#include "platform/assets.hpp"
#include "platform/sdl/sdl_renderer.hpp"

/// The game's window and its renderer. Throws `std::runtime_error` when there is no display to open it on.
class SdlWindow {
public:
    explicit SdlWindow(const Assets& assets);

    ScreenSize screenSize() const { return screen; }
    Renderer& renderer() { return *activeRenderer; }
    /// After the graphics device has been lost. Bitmaps upload themselves again as they are drawn.
    void rebuildRenderer();

    /// Between the whole display and a window. Either way the picture keeps its proportions, with bars beside it.
    void toggleFullScreen();
    bool isFullScreen() const;

    ScreenSize size() const;
    /// From the window's coordinates to the screen's device pixels.
    Point toScreen(Point inWindow) const;

private:
    /// SDL's video and events, for as long as it lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    ScreenSize screen;
    std::unique_ptr<SdlRenderer> activeRenderer;
};
