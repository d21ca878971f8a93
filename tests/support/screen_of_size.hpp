#pragma once

#include "platform/screen_size.hpp"
#include "utils.hpp"

/// Screens that players have, of every shape: the view is as wide as the shape makes it.
inline constexpr ScreenSize CommonScreens[] = {{1920, 1080}, {1280, 720}, {1366, 768},  {1600, 900}, {1280, 800},
                                               {1024, 768},  {800, 600},  {2400, 1080}, {2532, 1170}};

/// Measures the screen as one of that size for as long as it lives, then puts the usual one back. Make it before the
/// level, whose camera takes the view's size when it is made.
class ScreenOfSize {
public:
    ScreenOfSize(double width, double height) { Utils.measureScreen(width, height); }
    ~ScreenOfSize() { static_cast<ScreenMetrics&>(Utils) = usual; }
    ScreenOfSize(const ScreenOfSize&) = delete;
    ScreenOfSize& operator=(const ScreenOfSize&) = delete;

private:
    ScreenMetrics usual = Utils;
};
